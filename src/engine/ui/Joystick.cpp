#include "engine/ui/Joystick.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"

namespace engine {

namespace {
constexpr float kIdleAlpha = 0.6f; // a free stick stays out of the way of the arena

// sin 22.5°: a snapped axis counts when the stick points within 67.5° of it.
constexpr float kSnapThreshold = 0.38268343f;

float Snap(float value, float other) {
    const float length = std::hypot(value, other);
    if (length == 0.0f || std::abs(value) / length < kSnapThreshold) return 0.0f;
    return value > 0.0f ? 1.0f : -1.0f;
}

bool Contains(const ScreenRect& r, glm::vec2 p) {
    return p.x >= r.x && p.x < r.x + r.w && p.y >= r.y && p.y < r.y + r.h;
}
} // namespace

float Joystick::Horizontal() const { return snapX ? Snap(m_Input.x, m_Input.y) : m_Input.x; }

float Joystick::Vertical() const { return snapY ? Snap(m_Input.y, m_Input.x) : m_Input.y; }

void Joystick::SetActive(bool active) { gameObject().SetActive(active); }

glm::vec2 Joystick::BaseCenter() const { return IsHeld() ? m_BaseCenter : Place(restAnchor, restOffset, TargetSize()); }

glm::vec2 Joystick::HandleCenter() const { return BaseCenter() + m_HandleOffset; }

float Joystick::BaseRadius() const { return 0.5f * baseSize * UiScale(TargetSize()); }

void Joystick::Update() {
    if (m_PointerId) {
        const Pointer* p = Input::FindPointer(*m_PointerId);
        if (!p || p->releasedThisFrame)
            Release();
        else
            Follow(p->position);
    }
    if (m_PointerId) return;

    const glm::vec2 target = TargetSize();
    const ScreenRect zone{area.x * target.x, area.y * target.y, area.w * target.x, area.h * target.y};
    for (const Pointer& p : Input::GetPointers()) {
        if (!p.pressedThisFrame || p.phase == PointerPhase::Ended || !Contains(zone, p.position)) continue;
        m_PointerId = p.id;
        m_BaseCenter = p.position;
        Follow(p.position);
        return;
    }
}

void Joystick::Follow(glm::vec2 pointer) {
    const float radius = BaseRadius();
    if (radius <= 0.0f) return;
    glm::vec2 offset = (pointer - m_BaseCenter) / radius; // base radii, y down
    const float length = glm::length(offset);
    if (length > 1.0f) offset /= length;
    m_HandleOffset = offset * radius;
    m_Input = length < deadZone ? glm::vec2(0.0f) : glm::vec2(offset.x, -offset.y);
}

void Joystick::Release() {
    m_PointerId.reset();
    m_HandleOffset = glm::vec2(0.0f);
    m_Input = glm::vec2(0.0f);
}

void Joystick::OnDisable() {
    Release();
    ScreenWidget::OnDisable();
}

void Joystick::Draw(Renderer& renderer) {
    const float scale = UiScale(renderer.OutputSize());
    const glm::vec4 tint(1.0f, 1.0f, 1.0f, IsHeld() ? 1.0f : kIdleAlpha);
    const auto at = [](glm::vec2 centre, float size) {
        return ScreenRect{centre.x - 0.5f * size, centre.y - 0.5f * size, size, size};
    };
    renderer.DrawSprite(baseSprite, at(BaseCenter(), baseSize * scale), 0.0f, tint);
    renderer.DrawSprite(handleSprite, at(HandleCenter(), handleSize * scale), 0.0f, tint);
}

} // namespace engine
