/*
 * Loads the mana and speed rates per level into two containers: a map for lookup by level and a
 * list that keeps the rows in file order. The getters read only the map, so code that changes one
 * container must change the other too.
 */
#include "game/gamedata/UpgradeStatConfig.h"

#include "game/gamedata/PlayableRange.h"
#include "game/gamedata/TextTable.h"

namespace game {

void UpgradeStatConfig::Load() {
    upgradeStats.clear();
    upgradeStatsList.clear();
    const TextTable table(textAsset, textSource);
    table.RequireColumns({"Level", "MP", "Speed"});
    for (const TextTableRow& row : table.Rows()) {
        const UpgradeStat stat{row.GetInt("Level", 1, playable::kMaxLevel),
                               row.GetFloat("MP", 0.0f, playable::kMaxRate),
                               row.GetFloat("Speed", 0.0f, playable::kMaxRate)};
        // Checked before the list grows, so a repeated level never reaches it; the rows before it
        // stay loaded when this throws.
        if (!upgradeStats.emplace(stat.level, stat).second) row.Fail("Level", "repeated level " + row.GetText("Level"));
        upgradeStatsList.push_back(stat);
    }
}

float UpgradeStatConfig::GetIncreaseRateSpeed(int level) const {
    const auto found = upgradeStats.find(level);
    return found == upgradeStats.end() ? 0.0f : found->second.increaseRateSpeed;
}

float UpgradeStatConfig::GetIncreaseRateMP(int level) const {
    const auto found = upgradeStats.find(level);
    return found == upgradeStats.end() ? 0.0f : found->second.increaseRateMP;
}

} // namespace game
