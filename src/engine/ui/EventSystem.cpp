/*
 * Keeps a list of presses, each tying a pointer id to the widget that owns it, and advances it in
 * Process. Owned pointers go first: they are moved, handed to a scroll view, released or dropped.
 * TakeUnownedPointers then hit-tests the others, and Give starts their presses. Entries go
 * together with the widget's `m_PressCount`: Give and HandOffDrag raise it, End and Process lower
 * it. Widget callbacks may change the list, so presses are looked up again by id after them.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {

namespace {
EventSystem* g_Current = nullptr;

// Mirrors the drawing walk backwards: children before the node's own graphics, last child first,
// so the topmost graphic is found first. A group's alpha plays no part here; only `blocksRaycasts`
// lets pointers through.
const RectTransform* HitNode(const RectTransform& node, glm::vec2 p, bool clipped) {
    if (!node.gameObject().activeSelf()) return nullptr;
    if (const CanvasGroup* group = node.group(); group && !group->blocksRaycasts) return nullptr;
    // A point outside a clipping node rules out its descendants, but the node's own graphics can
    // still be hit, just as they are drawn unclipped by it.
    const bool childrenClipped = clipped || (node.clipChildren && !node.Contains(p));
    const auto& children = node.transform().children();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (const auto* rt = (*it)->gameObject().GetComponent<RectTransform>())
            if (const RectTransform* hit = HitNode(*rt, p, childrenClipped)) return hit;
    if (clipped) return nullptr;
    for (const Graphic* g : node.graphics())
        if (g->enabled() && g->raycastTarget && g->Hit(p)) return &node;
    return nullptr;
}

// The search starts at the node itself. Disabled widgets are passed over, but one that is not
// interactable is returned, so the caller can swallow the press.
Selectable* WidgetAbove(const Transform* t) {
    for (; t; t = t->parent())
        for (Selectable* s : t->gameObject().GetComponents<Selectable>())
            if (s->enabled()) return s;
    return nullptr;
}
} // namespace

EventSystem* EventSystem::Current() { return g_Current; }

void EventSystem::OnEnable() { g_Current = this; }

void EventSystem::OnDisable() {
    // Another system enabled later may be the current one by now, and it must stay so.
    if (g_Current == this) g_Current = nullptr;
    m_Presses.clear();
}

EventSystem::Hit EventSystem::Raycast(glm::vec2 p) const {
    // Top first: the reverse of the drawing order.
    const std::vector<Canvas*> canvases = Canvas::Ordered();
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        (*it)->Layout();
        // The first canvas with a hit decides, even when no widget is found above the node.
        // Canvases below it are then neither tested nor laid out.
        if (const RectTransform* node = HitNode((*it)->rectTransform(), p, false)) {
            return {const_cast<RectTransform*>(node), WidgetAbove(&node->transform())};
        }
    }
    return {};
}

Selectable* EventSystem::Owner(int pointerId) const {
    for (const Press& press : m_Presses)
        if (press.pointerId == pointerId) return press.widget.Get();
    return nullptr;
}

EventSystem::Press* EventSystem::Find(int pointerId) {
    for (Press& press : m_Presses)
        if (press.pointerId == pointerId) return &press;
    return nullptr;
}

void EventSystem::End(int pointerId, glm::vec2 position, bool canceled) {
    Press* press = Find(pointerId);
    if (!press) return;
    Selectable* widget = press->widget.Get();
    // Filled in before the erase, which invalidates `press`; `inside` waits until the widget is
    // known to exist.
    PointerEventData e{pointerId, position, press->pressPosition, position - press->last, false, canceled};
    // The entry goes before OnPointerUp is called, so a callback that asks for the owner finds
    // this pointer free.
    std::erase_if(m_Presses, [&](const Press& p) { return p.pointerId == pointerId; });
    if (!widget) return;
    --widget->m_PressCount;
    e.inside = widget->rectTransform().Contains(position);
    widget->OnPointerUp(e);
}

void EventSystem::Release(Selectable& widget) {
    // Ids are collected first because End erases from the list being searched.
    std::vector<int> ids;
    for (const Press& press : m_Presses)
        if (press.widget.Get() == &widget) ids.push_back(press.pointerId);
    for (int id : ids) End(id, Find(id)->last, true);
}

void EventSystem::HandOffDrag(Press& press, glm::vec2 position) {
    Selectable* from = press.widget.Get();
    if (!from || from->HandlesDrag()) return;
    // The threshold scales with the widget: 16 at a pixel scale of 0.5 means 8 target pixels.
    const float threshold = dragThreshold * std::abs(from->rectTransform().PixelScale().y);
    if (glm::distance(position, press.pressPosition) < threshold) return;
    Selectable* to = nullptr;
    for (const Transform* t = from->transform().parent(); t && !to; t = t->parent())
        for (Selectable* s : t->gameObject().GetComponents<Selectable>())
            if (s->enabled() && s->HandlesDrag() && s->IsInteractable()) to = s;
    if (!to) return;
    // Copied out because End erases the entry that `press` refers to.
    const int id = press.pointerId;
    const glm::vec2 start = press.pressPosition;
    End(id, position, true);
    // `last` is set back to the press position, so the new owner's first move carries the whole
    // distance. Pressed at y 500 and now at 520, it gets a delta of 20 and does not lose the
    // threshold.
    m_Presses.push_back({id, Ref<Selectable>(to), start, start});
    ++to->m_PressCount;
    to->OnPointerDown({id, start, start, {0, 0}, true, false});
}

void EventSystem::Process() {
    // Laid out for the pointers only when there are any (a new press lays out the canvases it tests).
    if (m_Presses.empty()) return TakeUnownedPointers();
    for (Canvas* canvas : Canvas::Enabled()) canvas->Layout();

    // Pointers already owned: moves, releases, and pointers whose widget went away.
    std::vector<int> owned;
    // Works on a copy of the ids, since End and the callbacks add and remove presses during the
    // loop; an id that has gone by its turn is skipped.
    for (const Press& press : m_Presses) owned.push_back(press.pointerId);
    for (int id : owned) {
        Press* press = Find(id);
        if (!press) continue;
        Selectable* widget = press->widget.Get();
        if (!widget || !widget->isActiveAndEnabled()) {
            // A widget that is disabled or inactive gets no OnPointerUp here, but its count must
            // still drop with the entry.
            if (widget) --widget->m_PressCount;
            std::erase_if(m_Presses, [&](const Press& p) { return p.pointerId == id; });
            continue;
        }
        const Pointer* p = Input::FindPointer(id);
        if (!p) {
            // The input no longer reports this pointer, so the press ends as canceled at its last
            // known place.
            End(id, press->last, true);
            continue;
        }
        if (p->position != press->last) {
            HandOffDrag(*press, p->position);
            // Looked up again because a handoff replaces the entry, leaving `press` dangling.
            if (Press* now = Find(id)) {
                Selectable* owner = now->widget.Get();
                const PointerEventData e{id,
                                         p->position,
                                         now->pressPosition,
                                         p->position - now->last,
                                         owner && owner->rectTransform().Contains(p->position),
                                         false};
                // Stored before the callback, which may remove the entry and invalidate `now`.
                now->last = p->position;
                if (owner) owner->OnPointerMove(e);
            }
        }
        // Comes after the move, so a widget sees the final position before its release. End does
        // nothing if a callback has already taken the pointer away.
        if (p->releasedThisFrame) End(id, p->position, false);
    }

    TakeUnownedPointers();
}

void EventSystem::TakeUnownedPointers() {
    // New presses, then pointers held down that nobody owns.
    for (const Pointer& p : Input::GetPointers()) {
        if (!p.pressedThisFrame || Find(p.id)) continue;
        const Hit hit = Raycast(p.position);
        // A widget follows one pointer at a time: a second finger on it is swallowed.
        if (!hit.widget || !hit.widget->IsInteractable() || hit.widget->IsPressed()) continue;
        Give(p, *hit.widget, false);
        // A tap that went down and up within the frame is still one whole press.
        if (p.phase == PointerPhase::Ended) End(p.id, p.position, false);
    }
    // Runs after the fresh presses, so those get their widgets first. A press swallowed above is
    // tried again here at once, and on later frames while it is held, so a finger can slide onto a
    // widget that takes held pointers.
    for (const Pointer& p : Input::GetPointers()) {
        if (p.phase == PointerPhase::Ended || Find(p.id)) continue;
        const Hit hit = Raycast(p.position);
        if (hit.widget && hit.widget->TakesHeldPointer() && hit.widget->IsInteractable() && !hit.widget->IsPressed())
            Give(p, *hit.widget, true);
    }
}

// The entry and the count are in place before OnPointerDown, so a callback that calls Owner or
// Release already finds this press.
void EventSystem::Give(const Pointer& p, Selectable& widget, bool held) {
    m_Presses.push_back({p.id, Ref<Selectable>(&widget), p.position, p.position});
    ++widget.m_PressCount;
    widget.OnPointerDown({p.id, p.position, p.position, {0, 0}, true, false, held});
}

} // namespace engine
