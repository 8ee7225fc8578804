#pragma once

#include <optional>
#include <vector>

#include "engine/tween/Ease.h"
#include "engine/tween/Motion.h"

namespace engine {

/// Motions played one after another, with pauses between where wanted; started as one tween by
/// TweenManager::Play. Each motion reads its start value when its turn comes, so a motion of the same value
/// continues from where the previous one ended.
class TweenSequence {
public:
    struct Step {
        std::optional<Motion> motion; ///< absent for a pause
        double start = 0.0;           ///< seconds from the start of the sequence
        double duration = 0.0;
        Ease ease = kDefaultEase;
    };

    TweenSequence& Append(Motion motion, double duration, Ease ease = kDefaultEase);
    TweenSequence& AppendInterval(double seconds);

    const std::vector<Step>& Steps() const { return m_Steps; }
    /// Seconds from the start of the first step to the end of the last.
    double Duration() const { return m_Duration; }

private:
    std::vector<Step> m_Steps;
    double m_Duration = 0.0;
};

} // namespace engine
