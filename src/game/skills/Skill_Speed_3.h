#pragma once
#include "game/skills/PeriodicSkill.h"

namespace game {

/// Every `T` seconds of living time: `v` per cent faster for 3 seconds.
class Skill_Speed_3 : public PeriodicSkill {
public:
    void Init(Character& character, int level, const SkillConfigDatas* skillConfigData) override;
    static constexpr float kBoostSeconds = 3.0f;
    void Active() override;

    float m_SpeedUpValue = 0; ///< `v`

protected:
    float EffectSeconds() const override { return kBoostSeconds; }
};

} // namespace game
