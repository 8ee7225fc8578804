#pragma once
#include "engine/core/Resources.h"
#include "game/weapons/WeaponBaseSkill.h"

namespace engine {
class Transform;
}

namespace game {

/// Slash: a whirling cut round the fish at a random angle, which kills whatever it touches while it lasts.
class WeaponSkill_5 : public WeaponBaseSkill {
public:
    void Active() override { Cut(); }
    void Cut();
    Reach GetReach() const override;

    const engine::Template* m_Cut = nullptr;
    engine::Transform* m_SlashPoint = nullptr; ///< where the cut is made: the weapon's grip, by the fish
};

} // namespace game
