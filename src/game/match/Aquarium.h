#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace game {

class CameraManager;

/// Tints the water by depth: the bottom of the camera's clamp rectangle shows the gradient's start,
/// the top its end.
class Aquarium : public engine::Component {
public:
    struct ColorKey {
        float time;
        glm::vec4 color;
    };
    std::vector<ColorKey> m_BackGroundColor; ///< gradient keys, ascending in time 0..1
    CameraManager* m_Camera = nullptr;
    float m_ClamX = 0, m_ClamY = 0;

    glm::vec4 Evaluate(float t) const;

protected:
    void Awake() override;
    void Update() override;
};

} // namespace game
