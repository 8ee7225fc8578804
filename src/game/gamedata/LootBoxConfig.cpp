/*
 * Reads the three loot box tables from JSON and opens a box for a player. Loading checks the rows
 * up front, so that drawing can rely on amount ranges that are not empty and, where a box gives
 * more than gold, on a row with a positive weight. Opening pays the gold first, then draws the
 * other rewards by weight and credits them one at a time.
 */
#include "game/gamedata/LootBoxConfig.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/JsonDocument.h"
#include "engine/platform/Random.h"
#include "game/gamedata/ChanceTable.h"
#include "game/gamedata/EnumValue.h"
#include "game/gamedata/ItemPackageNode.h"
#include "game/gamedata/PlayerProgress.h"

namespace game {

namespace {

// Weights stay small enough that a table's total cannot overflow.
constexpr int kMaxChance = 1000000;
constexpr int kMaxRewards = 20;
constexpr int kMaxGoldLevel = 10000;

LootBoxConfig ReadBox(const engine::JsonNode& node) {
    node.CheckKeys({"goldRate", "totalReward", "itemChances"});
    LootBoxConfig box{node.Get("goldRate").AsInt(), node.Get("totalReward").AsInt(), {}};
    if (box.totalReward < 1 || box.totalReward > kMaxRewards)
        node.Get("totalReward").Fail("a box gives 1 to " + std::to_string(kMaxRewards) + " rewards, gold included");
    bool anyWeight = false;
    for (const engine::JsonNode& row : node.Get("itemChances").Items()) {
        row.CheckKeys({"item", "minValue", "maxValue", "chance"});
        ItemChance chance{ReadCountedPackage(row.Get("item")), row.Get("minValue").AsInt(), row.Get("maxValue").AsInt(),
                          row.Get("chance").AsInt()};
        if (chance.minValue < 1) row.Get("minValue").Fail("a drawn amount must be at least 1");
        // The upper end is excluded, so equal bounds would leave nothing to draw; 5 and 6 is the
        // narrowest range from 5 and gives 5.
        if (chance.maxValue <= chance.minValue)
            row.Get("maxValue").Fail("must be above minValue (amounts run from minValue to maxValue - 1)");
        if (chance.chance < 0 || chance.chance > kMaxChance)
            row.Get("chance").Fail("a weight runs from 0 (never drawn) to " + std::to_string(kMaxChance));
        anyWeight = anyWeight || chance.chance > 0;
        box.itemChances.push_back(chance);
    }
    // With totalReward 1 the draw loop does not run, so such a box may have no rows or only rows
    // of weight 0.
    if (box.totalReward > 1 && !anyWeight)
        node.Get("itemChances").Fail("a box with more than its gold needs a row with a positive chance");
    return box;
}

} // namespace

int ItemChance::GetRandomAmount() const { return engine::Random::Default().RangeInt(minValue, maxValue); }

// Level 10 gives 300^1.1, about 530.7, plus 390 is 920.7; the cast cuts it to 920, and the integer
// division keeps 920. Level 1 gives about 432.2 and so 430.
int LootBoxConfig::GetGoldAmount(int level) {
    // A stored level outside any reachable range must not make the power undefined or overflow.
    level = std::clamp(level, 1, kMaxGoldLevel);
    // Single precision on purpose: the amounts are defined by these float steps.
    const float x = std::pow(30.0f * static_cast<float>(level), 1.1f) + 300.0f + 90.0f;
    return static_cast<int>(x) / 10 * 10;
}

std::vector<ItemPackage> LootBoxConfig::GetRandomRewards(PlayerProgress* player) const {
    // The table holds pointers into itemChances, which must not change while it is in use.
    ChanceTable<const ItemChance*> table;
    for (const ItemChance& row : itemChances) table.AddItem(&row, row.chance);

    std::vector<ItemPackage> rewards;
    const int gold = GetGoldAmount(player ? player->GetCurrentLevel() : 1);
    rewards.push_back({0, ItemType::GOLD, Rarity::COMMON, gold});
    if (player) player->AddResource(gold, ItemType::GOLD);
    // Starts at 1 because the gold counts as the first reward: totalReward 3 means gold and two
    // draws.
    for (int i = 1; i < totalReward; ++i) {
        const auto row = table.GetRandomItem();
        if (!row) break; // the data check keeps such boxes out
        const ItemPackage reward{0, (*row)->item.it, Rarity::RARE, (*row)->GetRandomAmount()};
        rewards.push_back(reward);
        if (player) player->AddResource(reward.am, reward.it);
    }
    return rewards;
}

LootBoxConfigs LootBoxConfigs::Load(const std::filesystem::path& file) {
    const engine::JsonDocument document = engine::JsonDocument::Load(file);
    const engine::JsonNode root = document.Root();
    root.CheckKeys({"m_BountyBoxConfig", "m_RareBoxConfig", "m_EpicBoxConfig"});
    // The order must follow the fields of LootBoxConfigs, as they are filled by position.
    return {ReadBox(root.Get("m_BountyBoxConfig")), ReadBox(root.Get("m_RareBoxConfig")),
            ReadBox(root.Get("m_EpicBoxConfig"))};
}

} // namespace game
