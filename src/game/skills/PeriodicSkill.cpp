/*
 * Counts frame time towards the period while the owner is in play.
 */
#include "game/skills/PeriodicSkill.h"

#include "engine/core/Time.h"

namespace game {

void PeriodicSkill::Init(Character& character, int level, const SkillConfigDatas* skillConfigData) {
    BaseSkill::Init(character, level, skillConfigData);
    m_Timer = 0;
    m_NextActiveTime = static_cast<float>(TargetCount());
}

void PeriodicSkill::UpdateSkill() {
    if (!Owner()) return;
    if (IsGoodToActive()) {
        Active();
        // With a period of 5 and an effect of 2 seconds, the timer restarts at -2 and the next
        // activation comes about 7 seconds later.
        m_Timer = -EffectSeconds();
    } else {
        m_Timer += engine::Time::deltaTime;
    }
}

} // namespace game
