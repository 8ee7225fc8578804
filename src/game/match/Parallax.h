#pragma once
#include "engine/core/Component.h"

namespace game {

/// Moves a background layer with a fraction of the camera's x movement: 1 moves with the camera
/// (seems infinitely far), 0 stays with the world.
class Parallax : public engine::Component {
public:
    explicit Parallax(float effect = 0.5f) : m_ParallaxEffect(effect) {}
    float m_ParallaxEffect;
    float m_StartPos = 0;
    engine::Transform* m_CamTransform = nullptr;

protected:
    void Start() override;
    void LateUpdate() override;
};

} // namespace game
