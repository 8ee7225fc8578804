/*
 * Grows the fish on each Active and shows the grow flash.
 */
#include "game/skills/Skill_Giant_2.h"

#include "game/characters/Character.h"
#include "game/skills/SkillTemplates.h"

namespace game {

void Skill_Giant_2::Init(Character& character, int level, const SkillConfigDatas* skillConfigData) {
    CounterSkill::Init(character, level, skillConfigData);
    // LevelValue takes no arguments, so the base Init has to receive the level and config first.
    m_UpSizeValue = LevelValue();
}

void Skill_Giant_2::Active() {
    Character* c = Owner();
    if (!c) return;
    c->UpBonusSize(m_UpSizeValue);
    ShowEffect(kGrowFx);
}

} // namespace game
