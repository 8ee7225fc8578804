/*
 * Keeps the list of enabled canvases and draws each one's tree. OnEnable registers the canvas and
 * hands the current renderer a pass that calls DrawTree, which lays the tree out for the present
 * target size and then walks it recursively. The same list gives the event system its hit-testing
 * order, through Ordered. OnDisable and the destructor both end in RemovePass, which undoes the
 * registration and the pass.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
std::vector<Canvas*>& Registry() {
    static std::vector<Canvas*> canvases;
    return canvases;
}

// Rectangles that are disjoint or only touch give a zero size and false. Spans of x 0..100 and
// 80..150 give x 80, width 20.
bool Intersect(const ScreenRect& a, const ScreenRect& b, ScreenRect& out) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    out = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    return out.w > 0.0f && out.h > 0.0f;
}

// An inactive node or a total alpha of zero skips the whole subtree. Alpha multiplies on the way
// down: a group at 0.5 inside another at 0.5 draws at 0.25. The node's own graphics are drawn
// before its clip is set, so `clipChildren` cuts only what lies below it.
void DrawNode(Renderer& renderer, const RectTransform& node, float alpha, const ScreenRect* clip) {
    if (!node.gameObject().activeSelf()) return;
    if (const CanvasGroup* group = node.group()) alpha *= group->alpha;
    if (alpha <= 0.0f) return;
    for (Graphic* g : node.graphics())
        if (g->enabled()) g->Draw(renderer, alpha);
    ScreenRect inner;
    const ScreenRect* childClip = clip;
    if (node.clipChildren) {
        const ScreenRect own = node.ScreenRectangle();
        if (clip) {
            if (!Intersect(*clip, own, inner)) return;
        } else {
            inner = own;
        }
        if (inner.w <= 0.0f || inner.h <= 0.0f) return;
        childClip = &inner;
        renderer.SetClipRect(childClip);
    }
    for (Transform* child : node.transform().children())
        if (const auto* rt = child->gameObject().GetComponent<RectTransform>())
            DrawNode(renderer, *rt, alpha, childClip);
    // Puts the caller's clip back, so siblings drawn next are not cut by this rectangle. The early
    // returns above come before the clip is changed and have nothing to restore.
    if (node.clipChildren) renderer.SetClipRect(clip);
}
} // namespace

Canvas::~Canvas() { RemovePass(); }

glm::vec2 Canvas::TargetSize() {
    if (Renderer::HasCurrent()) return Renderer::Current().OutputSize();
    if (Input::HasCurrent()) return Input::Current().windowSize();
    return glm::vec2(0.0f);
}

float Canvas::ScaleFactor() const {
    const glm::vec2 target = TargetSize();
    // An unknown or empty target gives 1, which keeps the division in Size() valid.
    if (target.x <= 0.0f || target.y <= 0.0f) return 1.0f;
    // The smaller ratio wins: with the default reference, a 2560x1080 target gives min(1.33, 1) =
    // 1 and a canvas of 2560x1080 reference pixels.
    return std::min(target.x / referenceResolution.x, target.y / referenceResolution.y);
}

glm::vec2 Canvas::Size() const { return TargetSize() / ScaleFactor(); }

RectTransform& Canvas::rectTransform() const {
    auto* rt = gameObject().GetComponent<RectTransform>();
    if (!rt) throw std::logic_error("a Canvas needs a RectTransform on " + gameObject().name);
    return *rt;
}

void Canvas::Layout() {
    const float s = ScaleFactor();
    RectTransform& root = rectTransform();
    root.SetStretched();
    root.Layout({0.0f, 0.0f}, Size(), {s, s});
}

void Canvas::DrawTree(Renderer& renderer) {
    Layout();
    DrawNode(renderer, rectTransform(), 1.0f, nullptr);
    renderer.SetClipRect(nullptr);
}

const std::vector<Canvas*>& Canvas::Enabled() { return Registry(); }

std::vector<Canvas*> Canvas::Ordered() {
    std::vector<Canvas*> canvases = Registry();
    // Sorts a copy, so the registry keeps its enabling order; the stable sort leaves equal
    // `sortOrder` values in that order.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
    return canvases;
}

void Canvas::OnEnable() {
    Registry().push_back(this);
    // Without a renderer the canvas stays registered, so it can still be laid out and take
    // pointers.
    if (!Renderer::HasCurrent()) return;
    m_Renderer = &Renderer::Current();
    // Enabled in the same order as the registry, so ties draw as they take pointers.
    m_PassId = m_Renderer->AddOverlayPass([this](Renderer& r) { DrawTree(r); }, [this] { return sortOrder; });
}

void Canvas::OnDisable() {
    std::erase(Registry(), this);
    RemovePass();
}

// Can run twice, from OnDisable and then the destructor: the second time there is nothing to erase
// and the null renderer skips the pass.
void Canvas::RemovePass() {
    std::erase(Registry(), this);
    // A renderer that is no longer current may be gone already, and its passes with it.
    if (m_Renderer && Renderer::HasCurrent() && &Renderer::Current() == m_Renderer)
        m_Renderer->RemoveOverlayPass(m_PassId);
    m_Renderer = nullptr;
    m_PassId = 0;
}

} // namespace engine
