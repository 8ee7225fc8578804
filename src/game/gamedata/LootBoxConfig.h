#pragma once

#include <filesystem>
#include <vector>

#include "game/gamedata/GameTypes.h"

namespace game {

class PlayerProgress;

/// One weighted row of a box: the kind given (`item.it`; the rest of `item` is not used), the amount range
/// [minValue, maxValue) and the weight.
struct ItemChance {
    ItemPackage item;
    int minValue = 0;
    int maxValue = 0;
    int chance = 0;

    /// A uniform amount from minValue up to but not including maxValue.
    int GetRandomAmount() const;
};

/// What one kind of box gives: a gold amount that grows with the player's level, then totalReward − 1
/// rows drawn by weight, with replacement.
struct LootBoxConfig {
    int goldRate = 0; // authored, not read by the game
    int totalReward = 1;
    std::vector<ItemChance> itemChances;

    /// The rewards of one opened box, each already credited to `player` (when there is one).
    std::vector<ItemPackage> GetRandomRewards(PlayerProgress* player) const;

    /// The box's gold at player level `level` (taken as 1 to 10000): (30 × level)^1.1 + 390 in single
    /// precision, down to a multiple of 10.
    static int GetGoldAmount(int level);
};

/// The three box tables of loot_boxes.json, in BoxType order.
struct LootBoxConfigs {
    LootBoxConfig m_BountyBoxConfig;
    LootBoxConfig m_RareBoxConfig;
    LootBoxConfig m_EpicBoxConfig;

    /// Reads the file; the first fault throws a DataError naming the file, line and column.
    static LootBoxConfigs Load(const std::filesystem::path& file);
};

} // namespace game
