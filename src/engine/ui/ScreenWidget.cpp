/*
 * Ties a widget's drawing to an overlay pass on the renderer that is current when it is enabled,
 * and turns reference-layout points into target pixels. The renderer pointer and pass id are kept
 * together, so removal goes to the renderer that holds the pass.
 */
#include "engine/ui/ScreenWidget.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"

namespace engine {

ScreenWidget::~ScreenWidget() { RemovePass(); }

glm::vec2 ScreenWidget::TargetSize() {
    if (Renderer::HasCurrent()) return Renderer::Current().OutputSize();
    if (Input::HasCurrent()) return Input::Current().windowSize();
    return glm::vec2(0.0f);
}

float ScreenWidget::UiScale(glm::vec2 target) {
    const glm::vec2 reference = Window::kReferenceSize;
    // The smaller ratio wins so that the layout fits both ways: a 960 × 1080 target gives min(0.5,
    // 1) = 0.5.
    return std::min(target.x / reference.x, target.y / reference.y);
}

glm::vec2 ScreenWidget::Place(glm::vec2 anchor, glm::vec2 offset, glm::vec2 target) {
    return anchor * target + offset * UiScale(target);
}

void ScreenWidget::OnEnable() {
    if (!Renderer::HasCurrent()) return;
    m_Renderer = &Renderer::Current();
    m_PassId = m_Renderer->AddOverlayPass([this](Renderer& r) { Draw(r); }, overlayOrder);
}

void ScreenWidget::OnDisable() { RemovePass(); }

void ScreenWidget::RemovePass() {
    // A renderer that is no longer current may be gone already, and its passes with it.
    if (m_Renderer && Renderer::HasCurrent() && &Renderer::Current() == m_Renderer)
        m_Renderer->RemoveOverlayPass(m_PassId);
    // Clearing the pointer makes a second call harmless, as when the destructor follows OnDisable.
    m_Renderer = nullptr;
    m_PassId = 0;
}

} // namespace engine
