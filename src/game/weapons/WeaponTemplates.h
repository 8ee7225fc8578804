#pragma once
#include <string>

namespace game {

class SkinTables;

/// The template name of weapon `id`: "Weapon_<id>".
std::string WeaponTemplateName(int id);

/// Registers one weapon template per weapon of the catalogue: a Weapon whose first child (the scale)
/// carries one picture per star ("Weapon_<id>_Level_<star>"), the trigger on the Weapon layer and the
/// shoot point at the tip. The grip sits at the weapon's origin, the blade along +x.
void RegisterWeaponTemplates(const SkinTables& skins);

} // namespace game
