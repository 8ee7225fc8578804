/*
 * Gives the shared item collector weapon-named calls, each passing its id straight to the base,
 * which works under the key the constructor hands it.
 */
#pragma once

#include "game/profile/ItemCollector.h"
#include "game/profile/Keys.h"
#include "game/profile/OwnedItemData.h"

namespace game {

/// The owned weapons, under "key_w_c_t".
class WeaponCollector : public ItemCollector<WeaponPlayerData> {
public:
    WeaponCollector() : ItemCollector(Keys::key_weapon_collector) {}

    WeaponPlayerData* GetWeaponData(int id) { return Find(id); }
    void LevelUpWeapon(int id) { LevelUp(id); }
    void StarUpWeapon(int id) { StarUp(id); }
};

} // namespace game
