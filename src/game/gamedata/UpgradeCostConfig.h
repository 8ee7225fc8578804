#pragma once

#include <map>
#include <string>

namespace game {

struct UpgradeCost {
    int level = 0;
    int cost = 0;
};

// A gold cost text table with the columns "Level" and "Cost".
struct UpgradeCostConfig {
    std::string textData;
    std::string textSource; // where the text came from, for error messages
    std::map<int, UpgradeCost> upgradeCosts;

    // Reads textData; a bad cell or a repeated level throws a engine::DataError.
    void Load();
    // The cost of that level, or 0 for a level the table lacks (the data check makes sure none is missing).
    int GetCost(int level) const;
};

} // namespace game
