/*
 * Fires one pooled bolt a press: Init stores the level's value, then Active spawns the bolt at the
 * tip, turned as the fish is, and hands it that value.
 */
#include "game/weapons/WeaponSkill_2.h"

#include "engine/core/GameObject.h"
#include "game/characters/Character.h"
#include "game/util/SimplePool.h"
#include "game/weapons/ElectricBullet.h"
#include "game/weapons/Weapon.h"

namespace game {

void WeaponSkill_2::Init(Weapon& weapon, int level, const SkillConfigDatas* skillConfigData) {
    WeaponBaseSkill::Init(weapon, level, skillConfigData);
    m_ValueBylevel = ValueByLevel(skillConfigData, level);
}

void WeaponSkill_2::Active() {
    Weapon* w = m_Weapon.Get();
    const Character* owner = w ? w->m_Charater.Get() : nullptr;
    // A null weapon also leaves owner null, so this one check covers both.
    if (!owner) return;
    auto* bullet = SimplePool::Spawn<ElectricBullet>(m_Bullet, w->m_ShootPoint->position(), owner->GetRotation());
    if (bullet) bullet->Init(m_ValueBylevel, *w);
}

} // namespace game
