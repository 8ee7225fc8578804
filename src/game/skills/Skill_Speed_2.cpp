/*
 * Raises the fish's move speed stat on each Active and shows the speed flash.
 */
#include "game/skills/Skill_Speed_2.h"

#include "game/characters/Character.h"
#include "game/skills/SkillTemplates.h"

namespace game {

void Skill_Speed_2::Init(Character& character, int level, const SkillConfigDatas* skillConfigData) {
    CounterSkill::Init(character, level, skillConfigData);
    m_SpeedUpValue = LevelValue();
}

void Skill_Speed_2::Active() {
    Character* c = Owner();
    if (!c) return;
    // No duration is passed here, unlike the timed SpeedUp of Skill_Speed_1.
    c->IncreaseStatMoveSpeed(m_SpeedUpValue);
    ShowEffect(kSpeedFx);
}

} // namespace game
