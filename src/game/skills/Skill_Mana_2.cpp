/*
 * Gives the fish mana for a kill and shows the mana flash.
 */
#include "game/skills/Skill_Mana_2.h"

#include "game/characters/Character.h"
#include "game/skills/SkillTemplates.h"

namespace game {

void Skill_Mana_2::Init(Character& character, int level, const SkillConfigDatas* skillConfigData) {
    BaseSkill::Init(character, level, skillConfigData);
    m_value = LevelValue();
}

// The amount is ignored: one call gives m_value once, and nothing at full mana.
void Skill_Mana_2::KillEnemy(int /*amount*/) {
    Character* c = Owner();
    if (!c || c->m_CurrentMP >= c->m_MaxMP) return;
    c->RecoverMana(m_value);
    ShowEffect(kManaFx);
}

} // namespace game
