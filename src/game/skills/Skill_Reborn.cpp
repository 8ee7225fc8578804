#include "game/skills/Skill_Reborn.h"

#include "game/characters/Character.h"
#include "game/skills/SkillTemplates.h"

namespace game {

void Skill_Reborn::Init(Character& character, int level, const SkillConfigDatas* skillConfigData) {
    BaseSkill::Init(character, level, skillConfigData);
    character.m_RebornCount += 1;
    m_RebornTime = 1;
}

void Skill_Reborn::LastCall() {
    if (m_RebornTime > 0) Active();
}

void Skill_Reborn::Active() {
    Character* c = Owner();
    // A life is never spent below zero, whatever the death handling left.
    if (!c || c->m_RebornCount <= 0) return;
    m_RebornTime -= 1;
    c->Reborn(true);
    ShowEffect(kRebornFx);
}

} // namespace game
