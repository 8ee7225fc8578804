#include "engine/tween/TweenSequence.h"

#include <utility>

namespace engine {

TweenSequence& TweenSequence::Append(Motion motion, float duration, Ease ease) {
    duration = duration > 0.0f ? duration : 0.0f; // also turns NaN into 0
    m_Steps.push_back(Step{std::move(motion), m_Duration, duration, ease});
    m_Duration += duration;
    return *this;
}

TweenSequence& TweenSequence::AppendInterval(float seconds) {
    seconds = seconds > 0.0f ? seconds : 0.0f;
    m_Steps.push_back(Step{std::nullopt, m_Duration, seconds, kDefaultEase});
    m_Duration += seconds;
    return *this;
}

} // namespace engine
