#include "game/match/CameraManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"

namespace game {

namespace {
// Spherical interpolation of two vectors as positions: the direction turns along the arc while the
// length moves linearly.
glm::vec3 Slerp(const glm::vec3& from, const glm::vec3& to, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    const float la = glm::length(from), lb = glm::length(to);
    if (la < 1e-6f || lb < 1e-6f) return from + (to - from) * t;
    const glm::vec3 a = from / la, b = to / lb;
    const float dot = std::clamp(glm::dot(a, b), -1.0f, 1.0f);
    const float angle = std::acos(dot);
    glm::vec3 dir;
    if (angle < 1e-4f) {
        dir = glm::normalize(a + (b - a) * t);
    } else {
        const float s = std::sin(angle);
        dir = a * (std::sin((1 - t) * angle) / s) + b * (std::sin(t * angle) / s);
    }
    return dir * (la + (lb - la) * t);
}

// How far the view widens: half the player's growth beyond its start size, and never more than twice
// the start, so a fish whose skill grows it every frame still leaves the view finite.
constexpr float kGrowthShare = 0.5f;
constexpr float kMaxSizeFactor = 2.0f;
} // namespace

void CameraManager::Awake() {
    if (!m_CameraComponent) m_CameraComponent = gameObject().GetComponent<engine::Camera>();
}

void CameraManager::SetTarget(engine::Transform* target) {
    m_Target = target ? &target->gameObject() : nullptr;
    // The start size first: the view is placed for the size it will have.
    m_CurrentSize = ORIGINSIZE;
    if (m_CameraComponent) m_CameraComponent->orthographicSize = ORIGINSIZE;
    if (m_CamereaCollision) m_CamereaCollision->SetLocalScale(glm::vec3(1.0f));
    if (target) {
        glm::vec3 p = target->position();
        p.z = transform().position().z;
        transform().SetPosition(KeepInView(ClampCamera(p), target->position()));
    }
}

void CameraManager::SetSize(float playerSize) {
    const float grown = ORIGINSIZE * (1.0f + kGrowthShare * std::max(0.0f, playerSize - 1.0f));
    m_CurrentSize = std::min(grown, ORIGINSIZE * kMaxSizeFactor);
    if (!std::isfinite(m_CurrentSize)) m_CurrentSize = ORIGINSIZE;
    if (m_CameraComponent) m_CameraComponent->orthographicSize = m_CurrentSize;
    if (m_CamereaCollision) m_CamereaCollision->SetLocalScale(glm::vec3(m_CurrentSize * RATIO));
}

glm::vec2 CameraManager::HalfView() const {
    const float h = m_CameraComponent ? m_CameraComponent->orthographicSize : m_CurrentSize;
    return {h * (m_CameraComponent ? m_CameraComponent->aspect() : 16.0f / 9.0f), h};
}

glm::vec3 CameraManager::KeepInView(const glm::vec3& camera, const glm::vec3& target) const {
    const glm::vec2 room = HalfView() * m_KeepInView;
    glm::vec3 out = camera;
    out.x = std::clamp(out.x, target.x - room.x, target.x + room.x);
    out.y = std::clamp(out.y, target.y - room.y, target.y + room.y);
    return out;
}

glm::vec3 CameraManager::ClampCamera(const glm::vec3& p) const {
    const glm::vec2 half = HalfView();
    const float w = half.x, h = half.y;
    // The lower bound is applied last, so a view larger than the rectangle always sits at the lower bound.
    glm::vec3 out = p;
    out.x = std::max(w - m_ClampX, std::min(out.x, m_ClampX - w));
    out.y = std::max(h - m_ClampY, std::min(out.y, m_ClampY - h));
    return out;
}

bool CameraManager::IsOutScreen(const glm::vec3& position, float radius) const {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return true;
    const glm::vec3 v = camera->WorldToViewportPoint(position);
    // The radius as shares of the view's height and width.
    const float my = radius / (2.0f * camera->orthographicSize), mx = my / camera->aspect();
    return v.x < -mx || v.x > 1 + mx || v.y < -my || v.y > 1 + my;
}

void CameraManager::SetBackGroundColor(const glm::vec4& color) {
    if (m_CameraComponent) m_CameraComponent->backgroundColor = color;
}

void CameraManager::LateUpdate() {
    engine::GameObject* target = m_Target.Get();
    if (!target) return;
    glm::vec3 goal = target->transform.position() + m_Offset;
    const glm::vec3 current = transform().position();
    goal.z = current.z;
    const glm::vec3 clamped = ClampCamera(Slerp(current, goal, m_SmoothFactor * engine::Time::deltaTime));
    transform().SetPosition(KeepInView(clamped, target->transform.position()));
}

} // namespace game
