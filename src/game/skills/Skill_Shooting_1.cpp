/*
 * Fires straight ahead at a steady interval, timed by adding up frame times.
 */
#include "game/skills/Skill_Shooting_1.h"

#include "engine/core/Time.h"
#include "game/characters/Character.h"

namespace game {

void Skill_Shooting_1::Init(Character& character, int level, const SkillConfigDatas* skillConfigData) {
    ShootingSkill::Init(character, level, skillConfigData);
    m_ShootingRate = LevelValue();
    m_NextShootingTime = 0;
}

void Skill_Shooting_1::UpdateSkill() {
    if (!Owner()) return;
    // A frame either adds time or shoots. With a rate of 1 and frames of 0.4, the third reaches
    // 1.2 and the fourth shoots.
    if (m_NextShootingTime < m_ShootingRate) {
        m_NextShootingTime += engine::Time::deltaTime;
        return;
    }
    m_NextShootingTime = 0;
    Shoot(0.0f, 1.0f);
}

} // namespace game
