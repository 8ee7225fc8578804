#pragma once
#include <glm/glm.hpp>

#include "game/weapons/WeaponBullet.h"

namespace game {

/// The magnet skill's thrown blade: spins, flies 10 units ahead of the weapon's tip and stops there; gone
/// after 2 seconds.
class WeaponBullet_4 : public WeaponBullet {
public:
    static constexpr float kThrowDistance = 10.0f;
    static constexpr float kAliveTime = 2.0f;
    static constexpr float kSpinDegrees = -720.0f; ///< per second

    void Init(float value, Weapon& weapon) override;

    float m_AliveTime = 0;
    float m_Speed = 30.0f; ///< units per second
    glm::vec3 m_Destination{0.0f};

protected:
    void Update() override;
};

} // namespace game
