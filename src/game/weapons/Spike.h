#pragma once
#include "game/weapons/WeaponBullet.h"

namespace game {

/// One blade of the spike ring: rides on its weapon's tip; the ring skill removes it.
class Spike : public WeaponBullet {};

} // namespace game
