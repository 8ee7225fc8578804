/*
 * Stores the weapon, level and default time that skills share; the config row is left to
 * overrides, which can read it through ValueByLevel.
 */
#include "game/weapons/WeaponBaseSkill.h"

#include "game/gamedata/SkillConfigDatas.h"
#include "game/weapons/Weapon.h"

namespace game {

void WeaponBaseSkill::Init(Weapon& weapon, int level, const SkillConfigDatas* /*skillConfigData*/) {
    m_Weapon = &weapon;
    m_Level = level;
    m_Time = kDefaultTime;
}

float WeaponBaseSkill::ValueByLevel(const SkillConfigDatas* row, int level) {
    return row ? row->GetValueByLevel(level) : 0.0f;
}

} // namespace game
