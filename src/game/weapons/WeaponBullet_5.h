#pragma once
#include "game/weapons/WeaponBullet.h"

namespace game {

/// The slash skill's cut: stays where it was made; its template ends its life.
class WeaponBullet_5 : public WeaponBullet {};

} // namespace game
