/*
 * Raises the owner's shield periodically.
 */
#include "game/skills/Skill_Shield_3.h"

#include "game/characters/Character.h"

namespace game {

void Skill_Shield_3::Init(Character& character, int level, const SkillConfigDatas* skillConfigData) {
    PeriodicSkill::Init(character, level, skillConfigData);
    // EffectSeconds returns this same field, so the shield's length and the reported effect time
    // stay equal.
    m_ShieldTime = LevelValue();
}

void Skill_Shield_3::Active() {
    if (Character* c = Owner()) c->ActiveShield(m_ShieldTime);
}

} // namespace game
