/*
 * Gives a timed speed boost at intervals.
 */
#include "game/skills/Skill_Speed_3.h"

#include "game/characters/Character.h"
#include "game/skills/SkillTemplates.h"

namespace game {

void Skill_Speed_3::Init(Character& character, int level, const SkillConfigDatas* skillConfigData) {
    PeriodicSkill::Init(character, level, skillConfigData);
    m_SpeedUpValue = LevelValue();
}

void Skill_Speed_3::Active() {
    Character* c = Owner();
    if (!c) return;
    // The level sets the percentage; the duration is the constant that EffectSeconds also returns,
    // so the two agree.
    c->SpeedUp(m_SpeedUpValue, kBoostSeconds);
    ShowEffect(kSpeedFx);
}

} // namespace game
