#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
class Transform;
} // namespace engine

namespace game {

/// The arena camera: follows the player smoothly inside a clamp rectangle and widens as the player grows;
/// the player never ends up in a corner of the view, where the HUD sits.
class CameraManager : public engine::Component {
public:
    static constexpr float ORIGINSIZE = 12.0f;
    static constexpr float UPSIZE = 0.27f;
    static constexpr float RATIO = 0.0833333358f;

    void SetTarget(engine::Transform* target);
    void SetSize(float playerSize);
    /// Whether a circle of `radius` round `position` lies wholly outside the view (0: the point alone).
    bool IsOutScreen(const glm::vec3& position, float radius = 0.0f) const;
    glm::vec3 ClampCamera(const glm::vec3& target) const;
    /// `camera` moved just enough that `target` lies within m_KeepInView of the view's half-size from its
    /// centre, past the clamp rectangle if need be: by the arena's edges the HUD's corners hide the fish.
    glm::vec3 KeepInView(const glm::vec3& camera, const glm::vec3& target) const;
    void SetBackGroundColor(const glm::vec4& color);

    engine::Camera* m_CameraComponent = nullptr;
    engine::Ref<engine::GameObject> m_Target;
    glm::vec3 m_Offset{0.0f};
    float m_SmoothFactor = 4.0f;
    float m_ClampX = 70.0f, m_ClampY = 45.0f;
    float m_CurrentSize = ORIGINSIZE;
    /// How far from the view's centre the target may be, as shares of the half-width and half-height.
    glm::vec2 m_KeepInView{0.4f, 0.4f};
    engine::Transform* m_CamereaCollision = nullptr;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    glm::vec2 HalfView() const; ///< the view's half-width and half-height in world units
};

} // namespace game
