#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

struct Pointer;
class RectTransform;
class Selectable;

/// Routes pointers (mouse and fingers) to the widgets of every canvas, once per frame in its Update (create
/// it before the objects that read widgets, so they see this frame's presses).
///
/// A pointer that goes down is hit-tested from the top canvas down and, within a canvas, from the last
/// drawn node back: the first active graphic that takes raycasts under it decides. The nearest widget on
/// that node or above it in the tree then owns the pointer until it is lifted, if it is interactable;
/// otherwise the press is swallowed (a popup's dim layer blocks what lies under it), as is a press on a
/// widget another pointer owns. The owner alone gets
/// that pointer's moves and its release; so one tap is one action, and other fingers stay free.
/// A pointer held down that nobody owns (its press was swallowed, or its widget let go of it) goes to a
/// widget that takes held pointers as soon as one is under it and free to take it.
class EventSystem : public Component {
public:
    /// How far, in target pixels per reference pixel of the pressed widget, a pointer may move before a
    /// widget that does not follow drags hands it to a scroll view above it.
    float dragThreshold = 16.0f;

    /// The enabled event system, or nullptr.
    static EventSystem* Current();

    struct Hit {
        RectTransform* node = nullptr; ///< the graphic's node that was hit; nullptr for empty space
        Selectable* widget = nullptr;  ///< the widget that would take the pointer (may be not interactable)
    };
    /// What a pointer going down at `screenPoint` would hit now (the canvases are laid out first).
    Hit Raycast(glm::vec2 screenPoint) const;
    /// The widget owning pointer `pointerId`, or nullptr.
    Selectable* Owner(int pointerId) const;

    /// Takes every pointer away from `widget`, telling it through canceled releases.
    void Release(Selectable& widget);
    /// Routes this frame's pointers; Update calls it.
    void Process();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override { Process(); }

private:
    struct Press {
        int pointerId;
        Ref<Selectable> widget;
        glm::vec2 pressPosition;
        glm::vec2 last;
    };
    Press* Find(int pointerId);
    void End(int pointerId, glm::vec2 position, bool canceled);
    void HandOffDrag(Press& press, glm::vec2 position);
    void Give(const Pointer& pointer, Selectable& widget, bool held);
    void TakeUnownedPointers();

    std::vector<Press> m_Presses;
};

} // namespace engine
