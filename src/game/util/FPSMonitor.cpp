#include "game/util/FPSMonitor.h"

#include <fmt/format.h>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"

namespace game {

namespace {
constexpr int kOverEverything = 1000; // overlay order
}

FPSMonitor::~FPSMonitor() { RemovePass(); }

void FPSMonitor::OnEnable() {
    if (!engine::Renderer::HasCurrent()) return;
    m_Renderer = &engine::Renderer::Current();
    m_PassId = m_Renderer->AddOverlayPass([this](engine::Renderer& r) { Draw(r); }, kOverEverything);
}

void FPSMonitor::OnDisable() { RemovePass(); }

void FPSMonitor::RemovePass() {
    // A renderer that is no longer current may be gone already, and its passes with it.
    if (m_Renderer && engine::Renderer::HasCurrent() && &engine::Renderer::Current() == m_Renderer)
        m_Renderer->RemoveOverlayPass(m_PassId);
    m_Renderer = nullptr;
}

void FPSMonitor::Sample(float frameSeconds) { deltaTime += (frameSeconds - deltaTime) * 0.1f; }

std::string FPSMonitor::Label() const {
    if (deltaTime <= 0.0f) return "0.0 ms (0 fps)";
    return fmt::format("{:.1f} ms ({:.0f} fps)", deltaTime * 1000.0f, 1.0f / deltaTime);
}

void FPSMonitor::Update() {
    // Wall time, so the figure is the real frame's even where the game clock steps at a fixed rate.
    const double now = engine::Time::realtimeSinceStartup;
    if (m_LastWall >= 0.0) Sample(static_cast<float>(now - m_LastWall));
    m_LastWall = now;
    constexpr double kLabelSeconds = 0.25;
    if (now - m_LabelWall >= kLabelSeconds) {
        m_Label = Label();
        m_LabelWall = now;
    }
    if (engine::Input::GetKeyDown(engine::Key::F3)) m_Visible = !m_Visible;
}

void FPSMonitor::Draw(engine::Renderer& renderer) {
    if (!m_Visible) return;
    const glm::ivec2 size = renderer.OutputSize();
    const float height = static_cast<float>(size.y * 2 / 100);
    engine::TextStyle style;
    style.size = height;
    style.color = {1.0f, 0.0f, 0.0f, 1.0f};
    style.align = engine::TextAlign::Left;
    style.font = engine::Font::Body;
    renderer.DrawText(m_Label, {0.0f, height / 2.0f}, style);
}

} // namespace game
