/*
 * Init clears the count and the first successful Battlecry raises it, which closes the default
 * readiness check until the next Init.
 */
#include "game/skills/OncePerMatchSkill.h"

namespace game {

void OncePerMatchSkill::Init(Character& character, int level, const SkillConfigDatas* skillConfigData) {
    BaseSkill::Init(character, level, skillConfigData);
    m_ActiveCount = 0;
}

void OncePerMatchSkill::Battlecry() {
    if (!Owner() || !IsGoodToActive()) return;
    Active();
    ++m_ActiveCount;
}

} // namespace game
