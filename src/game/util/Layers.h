#pragma once

namespace game {

/// Physics layers of the arena. Fish hit boxes meet food and weapons, the magnet meets food; nothing else meets.
namespace Layers {
inline constexpr int Default = 0;
inline constexpr int Fish = 8;    ///< a fish model's hit box (CharacterTrigger)
inline constexpr int Food = 9;    ///< stars, sushi, gold
inline constexpr int Weapon = 10; ///< weapon triggers and projectiles
inline constexpr int Magnet = 11; ///< the magnet skill's eating circle: meets food only

inline constexpr unsigned Mask(int layer) { return 1u << layer; }

/// Names the layers and sets the collision matrix; call once per physics world.
void Setup();
} // namespace Layers

} // namespace game
