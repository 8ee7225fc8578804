/*
 * Answers each KillEnemy call with one shot along the heading; the level sets its scale, not the
 * count.
 */
#include "game/skills/Skill_Shooting_2.h"

#include "game/characters/Character.h"

namespace game {

void Skill_Shooting_2::Init(Character& character, int level, const SkillConfigDatas* skillConfigData) {
    ShootingSkill::Init(character, level, skillConfigData);
    m_Value = LevelValue();
}

void Skill_Shooting_2::KillEnemy(int /*amount*/) { Shoot(0.0f, m_Value); }

} // namespace game
