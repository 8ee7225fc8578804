#pragma once
#include "game/weapons/WeaponBullet.h"

namespace game {

/// The electric shot's bolt: scaled by the level value, flies 20 units a second for 4 seconds.
class ElectricBullet : public WeaponBullet {
public:
    static constexpr float kSpeed = 20.0f;
    static constexpr float kAliveTime = 4.0f;

    void Init(float value, Weapon& weapon) override;
    /// Local scale = m_Stat on all axes (a level value of 0 gives a bolt of no size).
    void SetSize();

    float m_AliveTime = 0;

protected:
    void Update() override;
};

} // namespace game
