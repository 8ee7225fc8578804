#pragma once

namespace game {

class Weapon;
class WeaponBaseSkill;

// Sizes of the skill objects at scale 1, in world units; the skills read them to aim and to scale.
inline constexpr float kLaserSpriteLength = 8.0f; ///< the beam picture's length at scale 1
inline constexpr float kCutRadius = 3.6f;         ///< the whirl cut's reach from its centre
inline constexpr float kSpikeLength = 3.2f;       ///< a spike reaches this far from the ring's centre
inline constexpr float kBladeFormRadius = 1.5f;   ///< the transformation body's contact circle

/// Adds weapon skill `skillID` (1 to 9; anything else adds none) to `weapon`, on its tip, and returns it
/// (or null).
WeaponBaseSkill* AddWeaponSkill(Weapon& weapon, int skillID);

/// Registers the projectiles and effects of the weapon skills.
void RegisterWeaponSkillTemplates();

} // namespace game
