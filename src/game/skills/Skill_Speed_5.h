#pragma once
#include "game/skills/CounterSkill.h"

namespace game {

/// Every `T` stars the normal speed rises by `v` per cent, for the rest of the match.
class Skill_Speed_5 : public CounterSkill {
public:
    void Init(Character& character, int level, const SkillConfigDatas* skillConfigData) override;
    void CollectPoint(int amount) override { Collect(amount); }
    void Active() override;

    float m_SpeedUpValue = 0; ///< `v`
};

} // namespace game
