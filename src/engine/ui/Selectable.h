#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

class RectTransform;

/// What the event system tells a widget about the pointer it owns. Positions in target pixels.
struct PointerEventData {
    int pointerId = 0;
    glm::vec2 position{0.0f};
    glm::vec2 pressPosition{0.0f};
    glm::vec2 delta{0.0f}; ///< since the last event of this pointer
    bool inside = true;    ///< the pointer is over the widget's rectangle
    bool canceled = false; ///< on release: the press was taken away (widget hidden, a scroll took the drag)
    bool held = false;     ///< on press: the pointer was down already and is taken over, not pressed now
};

/// The base of every widget that takes pointers (buttons, sliders, switches, scroll views, the joystick).
/// The event system gives a widget a pointer that goes down on it (or on a graphic below it in the tree
/// that has no widget of its own) and keeps sending that pointer's moves and release to it alone.
/// Lives beside the node's RectTransform.
class Selectable : public Component {
public:
    bool interactable = true;

    /// Its own flag and every CanvasGroup above it allow presses.
    bool IsInteractable() const;
    RectTransform& rectTransform() const;
    /// It owns a pointer now.
    bool IsPressed() const { return m_PressCount > 0; }

protected:
    friend class EventSystem;

    virtual void OnPointerDown(const PointerEventData& /*e*/) {}
    virtual void OnPointerMove(const PointerEventData& /*e*/) {}
    virtual void OnPointerUp(const PointerEventData& /*e*/) {}
    /// Widgets that follow a dragged pointer (scroll views, sliders, the joystick) keep it; others hand a
    /// pointer dragged past the threshold to the nearest such widget above them.
    virtual bool HandlesDrag() const { return false; }
    /// Widgets that take a pointer already held down over them which no widget owns (the joystick: a thumb
    /// held while it was hidden, covered or not interactable steers again the moment it is back).
    virtual bool TakesHeldPointer() const { return false; }

    /// Hidden or disabled, it lets go of its pointers (as canceled releases). Overrides call this.
    void OnDisable() override;

private:
    int m_PressCount = 0;
};

} // namespace engine
