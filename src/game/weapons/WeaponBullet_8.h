#pragma once
#include "game/weapons/WeaponBullet.h"

namespace game {

/// The transformation's blade body, hung on the fish's model in place of the hidden fish.
class WeaponBullet_8 : public WeaponBullet {
public:
    static constexpr float kScale = 1.5f;

    void Init(float value, Weapon& weapon) override;
};

} // namespace game
