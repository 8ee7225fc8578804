/*
 * Runs a clock through a stored clip and writes the sampled values onto the node. Play notes the
 * node's anchored position and applies time zero at once; Update then advances the clock and calls
 * Apply. Position keys are offsets from the noted position, while scale and alpha keys replace the
 * node's values.
 */
#include "engine/ui/ClipPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

float AnimationClip::Duration() const {
    float end = 0.0f;
    for (const auto* track : {&scale, &alpha, &position})
        if (!track->empty()) end = std::max(end, track->back().time);
    return end;
}

// Keys must be in rising time order. With keys of 1 at 0 s and 2 at 0.5 s, time 0.25 gives 1.5.
// Two keys at the same time make a jump: the first counts at that moment, the second just after
// it.
glm::vec2 AnimationClip::Sample(const std::vector<Key>& track, float time, glm::vec2 fallback) {
    if (track.empty()) return fallback;
    if (time <= track.front().time) return track.front().value;
    for (std::size_t i = 1; i < track.size(); ++i) {
        const Key& a = track[i - 1];
        const Key& b = track[i];
        if (time <= b.time) {
            const float span = b.time - a.time;
            return span > 0.0f ? glm::mix(a.value, b.value, (time - a.time) / span) : b.value;
        }
    }
    return track.back().value;
}

void ClipPlayer::Play(const AnimationClip& clip) {
    auto* rt = gameObject().GetComponent<RectTransform>();
    if (m_Playing && rt) rt->anchoredPosition = m_BasePosition; // a restart starts from the node's own place
    m_Clip = clip;
    if (rt) m_BasePosition = rt->anchoredPosition;
    // Apply skips alpha when there is no group, so one has to exist before the first call.
    if (!m_Clip.alpha.empty() && !gameObject().GetComponent<CanvasGroup>()) gameObject().AddComponent<CanvasGroup>();
    m_Time = 0.0f;
    m_Playing = true;
    Apply();
}

void ClipPlayer::Stop() { m_Playing = false; }

void ClipPlayer::Update() {
    if (!m_Playing) return;
    m_Time += static_cast<float>(Time::deltaTime);
    const float duration = m_Clip.Duration();
    if (m_Clip.loop && duration > 0.0f) {
        // Keeps the overshoot: in a 1 s loop, 1.05 s becomes 0.05 s. A looping clip of zero length
        // takes the other branch and stops.
        m_Time = std::fmod(m_Time, duration);
    } else if (m_Time >= duration) {
        // Clamped so that the Apply below lands on the last keys however long the frame was.
        m_Time = duration;
        m_Playing = false;
    }
    Apply();
}

void ClipPlayer::Apply() {
    if (auto* rt = gameObject().GetComponent<RectTransform>()) {
        // The current scale is the fallback, so a clip without scale keys leaves it alone.
        rt->localScale = AnimationClip::Sample(m_Clip.scale, m_Time, rt->localScale);
        if (!m_Clip.position.empty())
            rt->anchoredPosition = m_BasePosition + AnimationClip::Sample(m_Clip.position, m_Time, {0, 0});
    }
    if (!m_Clip.alpha.empty())
        if (auto* group = gameObject().GetComponent<CanvasGroup>())
            group->alpha = AnimationClip::Sample(m_Clip.alpha, m_Time, {1, 0}).x;
}

} // namespace engine
