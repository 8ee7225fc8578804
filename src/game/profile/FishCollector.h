/*
 * Binds ItemCollector to fish records and their storage key; the methods only forward, so lookup
 * and saving rules live in the base class.
 */
#pragma once

#include "game/profile/ItemCollector.h"
#include "game/profile/Keys.h"
#include "game/profile/OwnedItemData.h"

namespace game {

/// The owned fish, under "key_f_c_t".
class FishCollector : public ItemCollector<FishPlayerData> {
public:
    FishCollector() : ItemCollector(Keys::key_fish_collector) {}

    FishPlayerData* GetFishData(int id) { return Find(id); }
    void LevelUpFish(int id) { LevelUp(id); }
    void StarUpFish(int id) { StarUp(id); }
};

} // namespace game
