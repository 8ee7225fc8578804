/*
 * Raises the fish's mana maximum when Active runs, with a flash.
 */
#include "game/skills/Skill_Mana_3.h"

#include "game/characters/Character.h"
#include "game/skills/SkillTemplates.h"

namespace game {

void Skill_Mana_3::Init(Character& character, int level, const SkillConfigDatas* skillConfigData) {
    OncePerMatchSkill::Init(character, level, skillConfigData);
    m_Value = LevelValue();
}

void Skill_Mana_3::Active() {
    Character* c = Owner();
    if (!c) return;
    // The argument is the percentage to add, not the new maximum.
    c->SetMaxMana(m_Value);
    ShowEffect(kManaFx);
}

} // namespace game
