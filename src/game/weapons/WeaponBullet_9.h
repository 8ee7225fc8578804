#pragma once
#include "game/weapons/WeaponBullet.h"

namespace game {

/// A blade of the fan skill: flies straight along its own x axis for 0.7 seconds.
class WeaponBullet_9 : public WeaponBullet {
public:
    static constexpr float kAliveTime = 0.7f;
    static constexpr float kSpeed = 36.0f;

    using WeaponBullet::Init;
    /// Turns the blade `angle` degrees about z and scales it `size`.
    void Init(float angle, float size);

    float m_Speed = kSpeed; ///< units per second
    float m_AliveTime = 3.0f;

protected:
    void Update() override;
};

} // namespace game
