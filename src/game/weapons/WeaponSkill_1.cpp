/*
 * Makes the weapon grow by a percentage. Init stores the level's value, and both Active and
 * GetReach multiply it by 4, so the reported reach counts on the same growth that a press gives.
 */
#include "game/weapons/WeaponSkill_1.h"

#include <spdlog/spdlog.h>

#include "engine/core/GameObject.h"
#include "game/characters/Character.h"
#include "game/weapons/Weapon.h"

namespace game {

void WeaponSkill_1::Init(Weapon& weapon, int level, const SkillConfigDatas* skillConfigData) {
    WeaponBaseSkill::Init(weapon, level, skillConfigData);
    m_ValueByLevel = ValueByLevel(skillConfigData, level);
    if (const Character* owner = weapon.m_Charater.Get()) spdlog::info("Player {}", owner->gameObject().name);
}

void WeaponSkill_1::Active() {
    if (Weapon* w = m_Weapon.Get()) w->UpSizeBySkill(m_ValueByLevel * kGrowthFactor);
}

WeaponBaseSkill::Reach WeaponSkill_1::GetReach() const {
    const Weapon* w = m_Weapon.Get();
    const Character* owner = w ? w->m_Charater.Get() : nullptr;
    if (!owner) return {};
    const float tip = glm::length(w->m_ShootPoint->position() - owner->transform().position());
    // With a level value of 10 and the tip 2 units from the fish, the reach is 2 × (1 + 40 / 100)
    // = 2.8.
    return {tip * (1.0f + m_ValueByLevel * kGrowthFactor / 100.0f), 35.0f};
}

} // namespace game
