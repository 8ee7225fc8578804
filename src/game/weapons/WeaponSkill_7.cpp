/*
 * Throws a pooled blade from the weapon's tip. Active gives it its weapon, its route and its look,
 * after which WeaponBullet_7 flies by itself.
 */
#include "game/weapons/WeaponSkill_7.h"

#include "engine/core/GameObject.h"
#include "game/characters/Character.h"
#include "game/util/SimplePool.h"
#include "game/weapons/Weapon.h"
#include "game/weapons/WeaponBullet_7.h"

namespace game {

void WeaponSkill_7::Init(Weapon& weapon, int level, const SkillConfigDatas* skillConfigData) {
    WeaponBaseSkill::Init(weapon, level, skillConfigData);
    m_Range = ValueByLevel(skillConfigData, level);
    m_ShootPoint = weapon.m_ShootPoint;
}

void WeaponSkill_7::Active() {
    Weapon* w = m_Weapon.Get();
    const Character* owner = w ? w->m_Charater.Get() : nullptr;
    if (!owner || !m_ShootPoint) return;
    auto* boomerang = SimplePool::Spawn<WeaponBullet_7>(m_bullet, m_ShootPoint->position());
    if (!boomerang) return;
    boomerang->Init(5, *w);
    // The far point is fixed at launch, while the tip is passed as a transform so that the return
    // can follow it. A level value of 2 puts the far point 2 × 5 = 10 units ahead.
    boomerang->SetDestination(*m_ShootPoint,
                              m_ShootPoint->position() + owner->GetDirection() * m_Range * kReachFactor);
    boomerang->transform().SetLocalScale({kScale, kScale, 1.0f});
    if (const std::optional<std::string> sprite = w->GetCurrentSprite()) boomerang->SetSprite(*sprite);
}

} // namespace game
