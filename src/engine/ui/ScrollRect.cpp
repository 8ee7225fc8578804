/*
 * Moves a content node under a dragged pointer and lets it glide after release. Pointer moves
 * shift the content and record a smoothed velocity; Update spends that velocity once the drag has
 * ended. Both go through SetContentPosition, so the same clamp limits them.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
constexpr float kStopSpeed = 1.0f; // reference pixels per second
}

void ScrollRect::Awake() {
    rectTransform().clipChildren = true;
    // With anchors and pivot at the top-left corner, anchoredPosition is the plain offset that
    // Clamp works with. Content has to be assigned before Awake to be pinned here.
    if (content) content->anchorMin = content->anchorMax = content->pivot = glm::vec2(0.0f);
}

glm::vec2 ScrollRect::Clamp(glm::vec2 p) const {
    if (!content) return p;
    // Content 1000 high in a viewport of 300 gives room -700, so y may run from -700 to 0. Content
    // smaller than the viewport gives positive room, lo becomes 0 and it stays at the top left.
    const glm::vec2 room = rectTransform().Size() - content->sizeDelta * content->localScale;
    const glm::vec2 lo = glm::min(room, glm::vec2(0.0f));
    return glm::clamp(p, lo, glm::vec2(0.0f));
}

void ScrollRect::SetContentPosition(glm::vec2 position) {
    if (content) content->anchoredPosition = Clamp(position);
}

void ScrollRect::OnPointerDown(const PointerEventData&) {
    m_Dragging = true;
    m_Velocity = glm::vec2(0.0f);
}

void ScrollRect::OnPointerMove(const PointerEventData& e) {
    if (!content) return;
    const glm::vec2 scale = rectTransform().PixelScale();
    // Pointer deltas come in target pixels and are divided back to reference pixels; a zero scale
    // counts as 1 to avoid dividing by zero.
    glm::vec2 delta = e.delta / glm::vec2(scale.x != 0 ? scale.x : 1, scale.y != 0 ? scale.y : 1);
    if (!horizontal) delta.x = 0.0f;
    if (!vertical) delta.y = 0.0f;
    const glm::vec2 before = content->anchoredPosition;
    SetContentPosition(before + delta);
    const float dt = static_cast<float>(Time::deltaTime);
    // The speed of the last moves, smoothed, is what the content keeps when let go.
    if (dt > 0.0f) m_Velocity = glm::mix(m_Velocity, (content->anchoredPosition - before) / dt, 0.5f);
    m_Moved = true;
}

void ScrollRect::OnPointerUp(const PointerEventData&) {
    m_Dragging = false;
    if (!inertia) m_Velocity = glm::vec2(0.0f);
}

void ScrollRect::Update() {
    if (m_Dragging) {
        // A finger that rests before it lifts lets the content rest too.
        if (!m_Moved) m_Velocity = glm::vec2(0.0f);
        m_Moved = false;
        return;
    }
    if (!content || m_Velocity == glm::vec2(0.0f)) return;
    const float dt = static_cast<float>(Time::deltaTime);
    const glm::vec2 wanted = content->anchoredPosition + m_Velocity * dt;
    SetContentPosition(wanted);
    // Stopped by an edge, or slowed down to nothing.
    for (int axis = 0; axis < 2; ++axis)
        if (content->anchoredPosition[axis] != wanted[axis]) m_Velocity[axis] = 0.0f;
    // Raising the rate to dt makes the slowdown independent of frame rate: two steps of half a
    // second multiply to the same factor as one full second.
    m_Velocity *= std::pow(decelerationRate, dt);
    if (glm::length(m_Velocity) < kStopSpeed) m_Velocity = glm::vec2(0.0f);
}

} // namespace engine
