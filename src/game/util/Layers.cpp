/*
 * Names the arena's four physics layers, switches every layer pair off, then turns on the three
 * pairs that may meet.
 */
#include "game/util/Layers.h"

#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"

namespace game::Layers {

void Setup() {
    using engine::Physics2D;
    engine::LayerMask::SetLayerName(Fish, "Fish");
    engine::LayerMask::SetLayerName(Food, "Food");
    engine::LayerMask::SetLayerName(Weapon, "Weapon");
    engine::LayerMask::SetLayerName(Magnet, "Magnet");
    // Has to come before the pairs below, since it would wipe them; a pair not listed there stays
    // off.
    for (int a = 0; a < Physics2D::kLayerCount; ++a)
        for (int b = 0; b < Physics2D::kLayerCount; ++b) Physics2D::SetLayerCollision(a, b, false);
    Physics2D::SetLayerCollision(Fish, Food, true);
    Physics2D::SetLayerCollision(Fish, Weapon, true);
    Physics2D::SetLayerCollision(Magnet, Food, true);
}

} // namespace game::Layers
