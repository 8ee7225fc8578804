#pragma once
#include "engine/core/Component.h"

namespace game {

class Weapon;

/// Holds the weapon's trigger collider on a child of the weapon and hands every contact to the weapon.
class WeaponTrigger : public engine::Component {
public:
    /// Shows or hides the trigger's object.
    void Active(bool active);

    Weapon* m_WeaponMain = nullptr;

protected:
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

} // namespace game
