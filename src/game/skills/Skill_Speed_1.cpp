/*
 * Gives a temporary speed boost on each Active.
 */
#include "game/skills/Skill_Speed_1.h"

#include "game/characters/Character.h"
#include "game/skills/SkillTemplates.h"

namespace game {

void Skill_Speed_1::Init(Character& character, int level, const SkillConfigDatas* skillConfigData) {
    CounterSkill::Init(character, level, skillConfigData);
    m_SpeedUpTime = LevelValue();
}

void Skill_Speed_1::Active() {
    Character* c = Owner();
    if (!c) return;
    // The percentage is fixed and the level sets only the duration, the reverse of Skill_Speed_3.
    c->SpeedUp(kBoostPercent, m_SpeedUpTime);
    ShowEffect(kSpeedFx);
}

} // namespace game
