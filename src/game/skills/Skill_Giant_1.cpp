#include "game/skills/Skill_Giant_1.h"

#include "game/characters/Character.h"
#include "game/characters/CharacterMovement.h"

namespace game {

void Skill_Giant_1::Init(Character& character, int level, const SkillConfigDatas* skillConfigData) {
    BaseSkill::Init(character, level, skillConfigData);
    m_UpSizeValue = LevelValue();
}

void Skill_Giant_1::UpdateSkill() {
    Character* c = Owner();
    if (!c) return;
    const float bonus = c->m_CharacterMovement->m_IsDashing ? m_UpSizeValue : 0.0f;
    // Only a change resizes: the player's camera and log follow every resize.
    if (bonus != c->m_CurrentBonusTempSize) c->UpBonusTempSize(bonus);
}

} // namespace game
