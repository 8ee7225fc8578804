/*
 * Builds the timeline by stamping each step with the total length so far as its start, then
 * lengthening that total, so steps follow one another without gap or overlap.
 */
#include "engine/tween/TweenSequence.h"

#include <utility>

namespace engine {

TweenSequence& TweenSequence::Append(Motion motion, double duration, Ease ease) {
    duration = duration > 0.0 ? duration : 0.0; // also turns NaN into 0
    m_Steps.push_back(Step{std::move(motion), m_Duration, duration, ease});
    m_Duration += duration;
    return *this;
}

TweenSequence& TweenSequence::AppendInterval(double seconds) {
    seconds = seconds > 0.0 ? seconds : 0.0;
    m_Steps.push_back(Step{std::nullopt, m_Duration, seconds, kDefaultEase});
    m_Duration += seconds;
    return *this;
}

} // namespace engine
