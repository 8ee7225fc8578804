#include "engine/ui/Button.h"

#include <algorithm>

#include "engine/input/Input.h"

namespace engine {

void Button::SetOpacity(float opacity) { m_Opacity = std::clamp(opacity, 0.0f, 1.0f); }

ScreenRect Button::Rect() const {
    const glm::vec2 target = TargetSize();
    const glm::vec2 extent = size * UiScale(target);
    const glm::vec2 centre = Place(anchor, offset, target);
    return {centre.x - 0.5f * extent.x, centre.y - 0.5f * extent.y, extent.x, extent.y};
}

bool Button::Contains(glm::vec2 point) const {
    const ScreenRect r = Rect();
    if (r.w <= 0.0f || r.h <= 0.0f) return false;
    if (shape == Shape::Rect) return point.x >= r.x && point.x < r.x + r.w && point.y >= r.y && point.y < r.y + r.h;
    // An ellipse inscribed in the bounds: a circle for a square button.
    const glm::vec2 centre{r.x + 0.5f * r.w, r.y + 0.5f * r.h};
    const glm::vec2 d = (point - centre) / glm::vec2(0.5f * r.w, 0.5f * r.h);
    return glm::dot(d, d) <= 1.0f;
}

void Button::Update() {
    if (m_PointerId) {
        const Pointer* p = Input::FindPointer(*m_PointerId);
        if (!p || p->releasedThisFrame) Release();
    }
    if (m_PointerId) return;

    for (const Pointer& p : Input::GetPointers()) {
        if (!p.pressedThisFrame || !Contains(p.position)) continue;
        m_PointerId = p.id;
        if (onPointerDown) onPointerDown();
        // A tap that went down and up within the frame is still one whole press.
        if (m_PointerId && p.phase == PointerPhase::Ended) Release();
        return;
    }
}

void Button::Release() {
    if (!m_PointerId) return;
    m_PointerId.reset(); // first, so a callback that hides the button does not release it twice
    if (onPointerUp) onPointerUp();
}

void Button::OnDisable() {
    Release();
    ScreenWidget::OnDisable();
}

void Button::Draw(Renderer& renderer) {
    if (sprite.empty()) return;
    renderer.DrawSprite(sprite, Rect(), 0.0f, glm::vec4(1.0f, 1.0f, 1.0f, m_Opacity));
}

} // namespace engine
