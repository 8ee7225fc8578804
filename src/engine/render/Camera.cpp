/*
 * Converts points between world, viewport and screen pixels from the camera's transform, its
 * orthographic size and one pixel size shared by all cameras. The screen conversions go through
 * the viewport ones, so the y flip is the only thing they add besides the pixel scale. Cameras
 * list themselves in LiveComponents from constructor to destructor, and the main camera is chosen
 * from that list on each call.
 */
#include "engine/render/Camera.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/LiveComponents.h"

namespace engine {

namespace {
glm::ivec2 g_ViewSize{1920, 1080};
} // namespace

Camera::Camera() { LiveComponents<Camera>::Add(this); }
Camera::~Camera() { LiveComponents<Camera>::Remove(this); }

void Camera::SetViewSize(glm::ivec2 pixels) {
    // A size with a zero or negative side is ignored, so aspect() never divides by zero.
    if (pixels.x > 0 && pixels.y > 0) g_ViewSize = pixels;
}

glm::ivec2 Camera::ViewSize() { return g_ViewSize; }

float Camera::aspect() const { return static_cast<float>(g_ViewSize.x) / static_cast<float>(g_ViewSize.y); }

float Camera::PixelsPerUnit() const { return static_cast<float>(g_ViewSize.y) / (2.0f * orthographicSize); }

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const {
    const glm::vec3 local = glm::inverse(transform().rotation()) * (world - transform().position());
    // With orthographicSize 5, h is 10: a point 5 units above the camera gives 5 / 10 + 0.5 = 1,
    // the top edge.
    const float h = 2.0f * orthographicSize;
    return {local.x / (h * aspect()) + 0.5f, local.y / h + 0.5f, local.z};
}

glm::vec3 Camera::ViewportToWorldPoint(const glm::vec3& viewport) const {
    const float h = 2.0f * orthographicSize;
    const glm::vec3 local{(viewport.x - 0.5f) * h * aspect(), (viewport.y - 0.5f) * h, viewport.z};
    return transform().position() + transform().rotation() * local;
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    const glm::vec3 v = WorldToViewportPoint(world);
    return {v.x * g_ViewSize.x, (1.0f - v.y) * g_ViewSize.y, v.z};
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
    return ViewportToWorldPoint({screen.x / g_ViewSize.x, 1.0f - screen.y / g_ViewSize.y, screen.z});
}

Camera* Camera::main() { return SceneManager::HasCurrent() ? MainOf(SceneManager::Current()) : nullptr; }

Camera* Camera::MainOf(const SceneManager& world) {
    const auto cameras = LiveComponents<Camera>::Active(world);
    for (Camera* c : cameras)
        if (c->gameObject().CompareTag("MainCamera")) return c;
    return cameras.empty() ? nullptr : cameras.front();
}

} // namespace engine
