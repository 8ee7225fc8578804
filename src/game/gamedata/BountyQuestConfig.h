#pragma once

#include <filesystem>
#include <vector>

#include "game/gamedata/GameTypes.h"

namespace game {

/// What a claimed bounty quest may pay; one row is drawn uniformly.
struct BountyQuestRewardsConfig {
    std::vector<ItemPackage> rewards;

    /// A uniformly drawn row; an empty package when there is none (the data check forbids that).
    ItemPackage GetRandomReward() const;
};

/// One thing a bounty quest may ask for: the target is amountPerStep × the size's multiplier.
struct BountyTarget {
    ItemType requireItem = ItemType::GOLD;
    int amountPerStep = 0;
};

/// One size of bounty quest: its target multiplier and how much more its reward pays.
struct BountySize {
    int multiplier = 1;
    float rewardScale = 1.0f;
};

/// bounty_quest.json: the things a quest asks for (drawn uniformly, in this order), its sizes (drawn
/// uniformly) and its rewards.
struct BountyQuestConfig {
    std::vector<BountyTarget> targets;
    std::vector<BountySize> sizes;
    BountyQuestRewardsConfig m_BountyQuestRewardsConfig;

    /// Reads the file; the first fault throws a DataError naming the file, line and column.
    static BountyQuestConfig Load(const std::filesystem::path& file);
};

} // namespace game
