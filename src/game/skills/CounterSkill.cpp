/*
 * Events add up until the target, then one activation clears the count, surplus included: with
 * target 3, 2 plus 2 restarts at 0.
 */
#include "game/skills/CounterSkill.h"

namespace game {

void CounterSkill::Init(Character& character, int level, const SkillConfigDatas* skillConfigData) {
    BaseSkill::Init(character, level, skillConfigData);
    m_CollectHead = 0;
    m_TargetHead = TargetCount();
}

void CounterSkill::Collect(int amount) {
    if (!Owner()) return;
    m_CollectHead += amount;
    if (m_CollectHead < m_TargetHead) return;
    m_CollectHead = 0;
    Active();
}

} // namespace game
