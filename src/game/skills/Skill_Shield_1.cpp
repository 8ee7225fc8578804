/*
 * Raises the owner's shield on each Active, for a time that Init takes from the skill's level.
 */
#include "game/skills/Skill_Shield_1.h"

#include "game/characters/Character.h"

namespace game {

void Skill_Shield_1::Init(Character& character, int level, const SkillConfigDatas* skillConfigData) {
    CounterSkill::Init(character, level, skillConfigData);
    m_ShieldTime = LevelValue();
}

void Skill_Shield_1::Active() {
    if (Character* c = Owner()) c->ActiveShield(m_ShieldTime);
}

} // namespace game
