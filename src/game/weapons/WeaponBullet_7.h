#pragma once
#include <glm/glm.hpp>

#include "game/weapons/WeaponBullet.h"

namespace engine {
class Transform;
}

namespace game {

/// The boomerang: flies out to a far point, hovers there for m_HoldTime, then flies back to its weapon's
/// tip (following it as it moves) and disappears on arrival.
class WeaponBullet_7 : public WeaponBullet {
public:
    static constexpr float kArrivedDistance = 0.1f;
    static constexpr float kSpinDegrees = -1400.0f; ///< per second

    /// The way out and back: from (and back to) `startPos`, out to `endPos`.
    void SetDestination(engine::Transform& startPos, const glm::vec3& endPos);

    glm::vec3 m_Destination{0.0f};
    engine::Transform* m_StartPos = nullptr;
    glm::vec3 m_EndPos{0.0f};
    float m_Speed = 32.0f;    ///< units per second
    float m_HoldTime = 0.35f; ///< seconds hovering at the far point
    float m_CurrentHoldTime = 0;
    bool isBack = false;

protected:
    void Update() override;
};

} // namespace game
