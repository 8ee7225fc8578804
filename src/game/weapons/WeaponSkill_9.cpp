/*
 * Fires a symmetric fan of blades from the weapon's shoot point. Init fixes the blade count for
 * the level, and both Active and GetReach derive the fan's width from it, so the two formulas must
 * change together.
 */
#include "game/weapons/WeaponSkill_9.h"

#include "engine/core/GameObject.h"
#include "game/characters/Character.h"
#include "game/util/SimplePool.h"
#include "game/weapons/Weapon.h"
#include "game/weapons/WeaponBullet_9.h"

namespace game {

void WeaponSkill_9::Init(Weapon& weapon, int level, const SkillConfigDatas* skillConfigData) {
    WeaponBaseSkill::Init(weapon, level, skillConfigData);
    m_BulletCount = ValueByLevel(skillConfigData, level);
}

void WeaponSkill_9::Active() {
    Weapon* w = m_Weapon.Get();
    const Character* owner = w ? w->m_Charater.Get() : nullptr;
    if (!owner || m_BulletCount <= 0) return;
    const std::optional<std::string> sprite = w->GetCurrentSprite();
    // Half the fan's width is the first blade's angle: 3 blades give 3 * 10 - 10 = 20, then steps
    // of 20 reach 0 and -20. A single blade flies at 0.
    float angle = m_BulletCount * 10.0f - 10.0f;
    for (int spawned = 0; static_cast<float>(spawned) < m_BulletCount; ++spawned, angle -= kFanStep) {
        auto* blade = SimplePool::Spawn<WeaponBullet_9>(m_Bullet, w->m_ShootPoint->position(), owner->GetRotation());
        if (!blade) return;
        blade->Init(-1.0f, *w);
        blade->Init(angle, w->m_CurrentSize);
        if (sprite) blade->SetSprite(*sprite);
    }
}

WeaponBaseSkill::Reach WeaponSkill_9::GetReach() const {
    const float spread = m_BulletCount * 10.0f - 10.0f + 5.0f;
    return {WeaponBullet_9::kSpeed * WeaponBullet_9::kAliveTime, std::max(spread, 10.0f)};
}

} // namespace game
