#pragma once
#include <glm/glm.hpp>

#include "engine/ui/Selectable.h"

namespace engine {

class RectTransform;

/// A scroll view: its node is the viewport, which clips what it holds, and `content` (a child pinned at the
/// viewport's top-left corner, pivot (0, 0)) moves under a dragging pointer along the allowed axes. Let go,
/// the content glides on and slows down (`decelerationRate` of the speed is left after one second); it
/// never leaves the viewport's edges. Buttons inside hand a pointer over once it is dragged.
class ScrollRect : public Selectable {
public:
    RectTransform* content = nullptr;
    bool horizontal = false;
    bool vertical = true;
    bool inertia = true;
    float decelerationRate = 0.135f;

    glm::vec2 velocity() const { return m_Velocity; }
    /// The content's offset, clamped to what keeps it inside the viewport.
    void SetContentPosition(glm::vec2 position);

protected:
    void Awake() override;
    void Update() override;
    bool HandlesDrag() const override { return true; }
    void OnPointerDown(const PointerEventData& e) override;
    void OnPointerMove(const PointerEventData& e) override;
    void OnPointerUp(const PointerEventData& e) override;

private:
    glm::vec2 Clamp(glm::vec2 position) const;

    glm::vec2 m_Velocity{0.0f}; // reference pixels per second
    bool m_Dragging = false;
    bool m_Moved = false; // since the last Update
};

} // namespace engine
