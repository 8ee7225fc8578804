/*
 * Holds what pointer widgets share: the check whether presses are allowed, access to the node's
 * rectangle, and letting go of pointers through the current EventSystem on disable.
 */
#include "engine/ui/Selectable.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace engine {

bool Selectable::IsInteractable() const {
    if (!interactable) return false;
    // The walk starts at the widget's own object, so a CanvasGroup beside it counts too, and one
    // that refuses is enough.
    for (const Transform* t = &transform(); t; t = t->parent())
        if (const auto* group = t->gameObject().GetComponent<CanvasGroup>(); group && !group->interactable)
            return false;
    return true;
}

RectTransform& Selectable::rectTransform() const {
    auto* rt = gameObject().GetComponent<RectTransform>();
    if (!rt) throw std::logic_error("a UI widget needs a RectTransform on " + gameObject().name);
    return *rt;
}

void Selectable::OnDisable() {
    if (EventSystem* events = EventSystem::Current()) events->Release(*this);
}

} // namespace engine
