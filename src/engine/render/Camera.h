#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

class SceneManager;

/// An orthographic camera looking down the z axis at its object's position. It shows
/// 2 × `orthographicSize` world units from the bottom of the picture to the top and
/// 2 × `orthographicSize` × aspect() from left to right; its object's z rotation turns the view.
///
/// Coordinates: viewport points run from (0, 0) at the bottom left of the picture to (1, 1) at the top
/// right. Screen points are pixels of the render target, origin at the top left, y down (as SDL's
/// pointer events, once scaled to pixels). The z of a viewport or screen point is the distance along the
/// view direction, world z minus camera z.
class Camera : public Component {
public:
    Camera();
    ~Camera() override;

    float orthographicSize = 5.0f;
    glm::vec4 backgroundColor{0.071f, 0.231f, 0.42f, 1.0f};

    /// Width over height of what the camera draws into.
    float aspect() const;
    /// Pixel size of the render target: the renderer sets it every frame; headless it stays at the
    /// logical size set here (1920 × 1080 by default), so views and "out of screen" tests work without one.
    static void SetViewSize(glm::ivec2 pixels);
    static glm::ivec2 ViewSize();

    glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
    glm::vec3 ViewportToWorldPoint(const glm::vec3& viewport) const;
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
    /// Pixels of the render target per world unit.
    float PixelsPerUnit() const;

    /// The first enabled camera of the current world whose object is tagged "MainCamera", else its
    /// first enabled camera, else nullptr.
    static Camera* main();
    /// The same choice among the cameras of `world`.
    static Camera* MainOf(const SceneManager& world);
};

} // namespace engine
