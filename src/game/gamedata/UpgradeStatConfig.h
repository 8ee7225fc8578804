#pragma once

#include <map>
#include <string>
#include <vector>

namespace game {

// How much faster and how much more mana a fish of this level has: the derived stat is
// base + base × rate / 5.
struct UpgradeStat {
    int level = 0;
    float increaseRateMP = 0.0f;
    float increaseRateSpeed = 0.0f;
};

// The stat text table with the columns "Level", "MP" and "Speed".
struct UpgradeStatConfig {
    std::string textAsset;
    std::string textSource; // where the text came from, for error messages
    std::map<int, UpgradeStat> upgradeStats;
    std::vector<UpgradeStat> upgradeStatsList;

    // Reads textAsset; a bad cell or a repeated level throws a engine::DataError.
    void Load();
    // The rates of that level, or 0 for a level the table lacks (the data check makes sure none is missing).
    float GetIncreaseRateSpeed(int level) const;
    float GetIncreaseRateMP(int level) const;
};

} // namespace game
