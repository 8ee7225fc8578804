/*
 * Turns each collected star into a fixed gain of mana, whatever the star's amount.
 */
#include "game/skills/Skill_Mana_1.h"

#include "game/characters/Character.h"
#include "game/skills/SkillTemplates.h"

namespace game {

void Skill_Mana_1::Init(Character& character, int level, const SkillConfigDatas* skillConfigData) {
    BaseSkill::Init(character, level, skillConfigData);
    m_Value = LevelValue();
}

void Skill_Mana_1::CollectPoint(int /*amount*/) {
    Character* c = Owner();
    // At full mana the star brings neither mana nor a flash.
    if (!c || c->m_CurrentMP >= c->m_MaxMP) return;
    c->RecoverMana(m_Value);
    ShowEffect(kManaFx);
}

} // namespace game
