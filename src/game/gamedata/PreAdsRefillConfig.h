#pragma once

#include <filesystem>

#include "game/gamedata/GameTypes.h"

namespace game {

/// One free refill as a new profile starts it: what a claim pays, the record's max, and the seconds until a
/// taken claim returns.
struct RefillDefault {
    ItemPackage reward;
    int max = 0;
    int refillTime = 0;
};

/// preads_refills.json: the four free refills of the shop, each paying its own kind (gold, gems, fish
/// cards, weapon cards). Without the file, none of them can be claimed.
struct PreAdsRefillConfig {
    RefillDefault m_FreePreAdsGoldRefill;
    RefillDefault m_FreePreAdsGemRefill;
    RefillDefault m_FreePreAdsFishCardRefill;
    RefillDefault m_FreePreAdsWeaponCardRefill;

    /// Reads the file; the first fault throws a DataError naming the file, line and column.
    static PreAdsRefillConfig Load(const std::filesystem::path& file);
};

} // namespace game
