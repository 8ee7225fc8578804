#pragma once
#include "game/skills/BaseSkill.h"

namespace game {

/// A skill that fires every `T` seconds of living time, counted from the end of its last effect: the
/// first time `T` seconds into the match, then `T` seconds after each effect ends. The timer pauses while
/// the fish is dead (its per-frame hook is not called then).
class PeriodicSkill : public BaseSkill {
public:
    void Init(Character& character, int level, const SkillConfigDatas* skillConfigData) override;
    void UpdateSkill() override;
    bool IsGoodToActive() override { return m_Timer >= m_NextActiveTime; }

    float m_Timer = 0;          ///< seconds since the last activation (negative while its effect lasts)
    float m_NextActiveTime = 0; ///< `T`

protected:
    /// How long one activation's effect lasts, in seconds.
    virtual float EffectSeconds() const = 0;
};

} // namespace game
