/*
 * Resolves anchors, pivots and scales into pixel rectangles, from parent to child. Layout works
 * out a node's size, scale and origin and hands them to its active children as their parent frame;
 * the screen queries then read those stored results. A changed anchor or size therefore shows only
 * after the next Layout, except that SetPivotOnScreen updates the stored origin as well. Refresh
 * caches the node's components so that a layout pass need not search for them.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

void RectTransform::SetAnchored(glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
    // The pivot equals the anchor, so (1, 1) with position (0, 0) puts the bottom-right corner on
    // the parent's.
    anchorMin = anchorMax = pivot = anchor;
    anchoredPosition = position;
    sizeDelta = size;
}

void RectTransform::SetStretched(glm::vec4 insets) {
    anchorMin = glm::vec2(0.0f);
    anchorMax = glm::vec2(1.0f);
    pivot = glm::vec2(0.5f);
    // The rectangle is the parent's shrunk by the insets; the pivot moves with the uneven part.
    sizeDelta = {-(insets.x + insets.z), -(insets.y + insets.w)};
    // Insets of 30 left and 10 right in a parent 200 wide give width 160 and x offset 10: the
    // centre is at 110 and the left edge at 30.
    anchoredPosition = {(insets.x - insets.z) / 2.0f, (insets.y - insets.w) / 2.0f};
}

ScreenRect RectTransform::ScreenRectangle() const {
    const glm::vec2 size = m_Size * m_Scale;
    ScreenRect r{m_Origin.x, m_Origin.y, size.x, size.y};
    // A mirrored scale still covers a rectangle.
    if (r.w < 0) r.x += r.w, r.w = -r.w;
    if (r.h < 0) r.y += r.h, r.h = -r.h;
    return r;
}

bool RectTransform::Contains(glm::vec2 p) const {
    const ScreenRect& r = m_HitRect;
    // The right and bottom edges are left out, so two rectangles side by side do not both contain
    // a point on their shared border.
    return p.x >= r.x && p.x < r.x + r.w && p.y >= r.y && p.y < r.y + r.h;
}

glm::vec2 RectTransform::ScreenToLocal(glm::vec2 screen) const {
    // A zero scale counts as 1 to avoid dividing by zero.
    const glm::vec2 s{m_Scale.x != 0.0f ? m_Scale.x : 1.0f, m_Scale.y != 0.0f ? m_Scale.y : 1.0f};
    return (screen - m_Origin) / s;
}

void RectTransform::SetPivotOnScreen(glm::vec2 screenPoint) {
    const glm::vec2 s{m_ParentScale.x != 0.0f ? m_ParentScale.x : 1.0f,
                      m_ParentScale.y != 0.0f ? m_ParentScale.y : 1.0f};
    const glm::vec2 now = PivotOnScreen();
    // The anchored position is in the parent's units, so the pixel distance is divided by the
    // parent's scale, not this node's. The origin moves too, so PivotOnScreen is right at once;
    // the children and the hit rectangle follow at the next Layout.
    anchoredPosition += (screenPoint - now) / s;
    m_Origin += screenPoint - now;
}

RectTransform* RectTransform::parentRect() const {
    const Transform* p = transform().parent();
    return p ? p->gameObject().GetComponent<RectTransform>() : nullptr;
}

std::vector<RectTransform*> RectTransform::childRects() const {
    std::vector<RectTransform*> out;
    for (Transform* child : transform().children())
        if (auto* rt = child->gameObject().GetComponent<RectTransform>()) out.push_back(rt);
    return out;
}

void RectTransform::Layout(glm::vec2 origin, glm::vec2 parentSize, glm::vec2 scale) {
    m_ParentOrigin = origin;
    m_ParentScale = scale;
    Refresh();
    // The fitter may change sizeDelta, so it runs before the size is computed.
    if (m_Fitter) m_Fitter->Fit(*this);
    const glm::vec2 lo = anchorMin * parentSize;
    const glm::vec2 hi = anchorMax * parentSize;
    m_Size = hi - lo + sizeDelta;
    const glm::vec2 pivotInParent = lo + (hi - lo) * pivot + anchoredPosition;
    m_Scale = scale * localScale * stateScale;
    // Taking off the pivot's share of the scaled size keeps the pivot in place. With the pivot at
    // 100, width 80 and pivot 0.5, the left edge is at 60 at full scale and at 80 at half scale.
    m_Origin = origin + pivotInParent * scale - m_Size * pivot * m_Scale;
    // A widget's state scale (a pressed button shrinking) does not move where it can be hit.
    const glm::vec2 hitScale = scale * localScale;
    const glm::vec2 hitOrigin = origin + pivotInParent * scale - m_Size * pivot * hitScale;
    const glm::vec2 hitSize = glm::abs(m_Size * hitScale);
    // A negative scale puts the origin on the far side, so the smaller coordinate is taken as the
    // corner.
    m_HitRect = {std::min(hitOrigin.x, hitOrigin.x + m_Size.x * hitScale.x),
                 std::min(hitOrigin.y, hitOrigin.y + m_Size.y * hitScale.y), hitSize.x, hitSize.y};
    // Arrange needs this node's new size and writes the children's anchors, so it belongs between
    // the two.
    if (m_LayoutGroup && m_LayoutGroup->enabled()) m_LayoutGroup->Arrange(*this);
    for (Transform* child : transform().children()) {
        GameObject& go = child->gameObject();
        if (!go.activeSelf()) continue;
        // The scale passed on includes the state scale, so children shrink along with a pressed
        // widget.
        if (auto* rt = go.GetComponent<RectTransform>()) rt->Layout(m_Origin, m_Size, m_Scale);
    }
}

void RectTransform::Refresh() const {
    const auto& components = gameObject().components();
    // The component count is the sign of a change: while it stays equal, the cached pointers are
    // reused without a scan.
    if (components.size() == m_ComponentCount) return;
    m_ComponentCount = components.size();
    m_Graphics.clear();
    m_Group = nullptr;
    m_LayoutGroup = nullptr;
    m_Fitter = nullptr;
    for (const auto& c : components) {
        if (auto* g = dynamic_cast<Graphic*>(c.get())) m_Graphics.push_back(g);
        if (auto* cg = dynamic_cast<CanvasGroup*>(c.get())) m_Group = cg;
        // With several components of one kind the last one wins, while graphics are all kept in
        // order.
        if (auto* lg = dynamic_cast<LayoutGroup*>(c.get())) m_LayoutGroup = lg;
        if (auto* f = dynamic_cast<ContentSizeFitter*>(c.get())) m_Fitter = f;
    }
}

const std::vector<Graphic*>& RectTransform::graphics() const {
    Refresh();
    return m_Graphics;
}

CanvasGroup* RectTransform::group() const {
    Refresh();
    return m_Group;
}

LayoutGroup* RectTransform::layoutGroup() const {
    Refresh();
    return m_LayoutGroup;
}

ContentSizeFitter* RectTransform::fitter() const {
    Refresh();
    return m_Fitter;
}

} // namespace engine
