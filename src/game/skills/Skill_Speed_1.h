#pragma once
#include "game/skills/CounterSkill.h"

namespace game {

/// Every `T` kills: 10 per cent faster for `v` seconds.
class Skill_Speed_1 : public CounterSkill {
public:
    void Init(Character& character, int level, const SkillConfigDatas* skillConfigData) override;
    static constexpr float kBoostPercent = 10.0f;
    void KillEnemy(int amount) override { Collect(amount); }
    void Active() override;

    float m_SpeedUpTime = 0; ///< `v`
};

} // namespace game
