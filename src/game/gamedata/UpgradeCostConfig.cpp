/*
 * Parses a cost table into a map keyed by level, which GetCost then searches. Load must run first,
 * since until then every level costs 0.
 */
#include "game/gamedata/UpgradeCostConfig.h"

#include "game/gamedata/PlayableRange.h"
#include "game/gamedata/TextTable.h"

namespace game {

void UpgradeCostConfig::Load() {
    upgradeCosts.clear();
    const TextTable table(textData, textSource);
    table.RequireColumns({"Level", "Cost"});
    for (const TextTableRow& row : table.Rows()) {
        const UpgradeCost cost{row.GetInt("Level", 1, playable::kMaxLevel), row.GetInt("Cost", 0, playable::kMaxCost)};
        if (cost.cost < 0) row.Fail("Cost", "a cost cannot be negative");
        // emplace leaves an existing entry alone and returns false, so a second row for level 3
        // throws instead of replacing the first.
        if (!upgradeCosts.emplace(cost.level, cost).second) row.Fail("Level", "repeated level " + row.GetText("Level"));
    }
}

int UpgradeCostConfig::GetCost(int level) const {
    const auto found = upgradeCosts.find(level);
    return found == upgradeCosts.end() ? 0 : found->second.cost;
}

} // namespace game
