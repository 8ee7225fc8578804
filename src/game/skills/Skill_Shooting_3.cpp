/*
 * Answers a kill with a fan of shots centred on the heading.
 */
#include "game/skills/Skill_Shooting_3.h"

#include "game/characters/Character.h"

namespace game {

void Skill_Shooting_3::Init(Character& character, int level, const SkillConfigDatas* skillConfigData) {
    ShootingSkill::Init(character, level, skillConfigData);
    m_Value = LevelValue();
}

void Skill_Shooting_3::KillEnemy(int /*amount*/) {
    const Character* c = Owner();
    if (!c || c->m_IsDead || m_Value <= 0) return;
    // Half the fan's width: for 3 shots it starts at 20, then 0 and -20; for 2, at 10 and -10.
    float angle = m_Value * 10.0f - 10.0f;
    for (int spawned = 0; static_cast<float>(spawned) < m_Value; ++spawned, angle -= kFanStep) Shoot(angle, 1.0f);
}

} // namespace game
