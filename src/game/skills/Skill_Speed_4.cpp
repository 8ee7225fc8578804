/*
 * Raises the fish's move speed stat through a once-per-match skill, with the speed flash.
 */
#include "game/skills/Skill_Speed_4.h"

#include "game/characters/Character.h"
#include "game/skills/SkillTemplates.h"

namespace game {

void Skill_Speed_4::Init(Character& character, int level, const SkillConfigDatas* skillConfigData) {
    OncePerMatchSkill::Init(character, level, skillConfigData);
    m_SpeedUpValue = LevelValue();
}

void Skill_Speed_4::Active() {
    Character* c = Owner();
    if (!c) return;
    // Uses the stat rather than SpeedUp, so no duration is given.
    c->IncreaseStatMoveSpeed(m_SpeedUpValue);
    ShowEffect(kSpeedFx);
}

} // namespace game
