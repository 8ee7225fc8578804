/*
 * Loads the bounty quest tables and draws rewards from them. Load checks each row as it reads it
 * and appends only rows that pass, so a returned config has at least one target, size and reward,
 * with numbers inside the limits below. GetRandomReward can then pick a row with equal chance.
 */
#include "game/gamedata/BountyQuestConfig.h"

#include <set>

#include "engine/platform/JsonDocument.h"
#include "engine/platform/Random.h"
#include "game/gamedata/EnumValue.h"
#include "game/gamedata/ItemPackageNode.h"

namespace game {

namespace {
// Only what the match reports can be asked for.
bool IsBountyKind(ItemType type) {
    return type == ItemType::GOLD || type == ItemType::SKRULL || type == ItemType::SUSHI ||
           type == ItemType::GREEN_BUBBLE;
}
// With both limits at their maximum a target is 100000 × 100 = 10,000,000, which still fits an
// int.
constexpr int kMaxStep = 100000;
constexpr int kMaxMultiplier = 100;
constexpr float kMaxRewardScale = 10.0f;
} // namespace

ItemPackage BountyQuestRewardsConfig::GetRandomReward() const {
    // Keeps a default-built config, which has no rows, from drawing out of an empty range.
    if (rewards.empty()) return {};
    return rewards[static_cast<std::size_t>(engine::Random::Default().RangeInt(0, static_cast<int>(rewards.size())))];
}

BountyQuestConfig BountyQuestConfig::Load(const std::filesystem::path& file) {
    const engine::JsonDocument document = engine::JsonDocument::Load(file);
    const engine::JsonNode root = document.Root();
    // Runs before any value is read, so the root's keys are checked first.
    root.CheckKeys({"targets", "sizes", "rewards"});
    BountyQuestConfig config;
    std::set<ItemType> kinds;
    for (const engine::JsonNode& node : root.Get("targets").Items()) {
        node.CheckKeys({"requireItem", "amountPerStep"});
        const BountyTarget target{EnumValue<ItemType>(node.Get("requireItem")), node.Get("amountPerStep").AsInt()};
        if (!IsBountyKind(target.requireItem))
            node.Get("requireItem").Fail("a bounty asks for GOLD, SKRULL, SUSHI or GREEN_BUBBLE");
        // insert reports false in second when the kind is already in the set, so a repeated kind
        // fails at its second row.
        if (!kinds.insert(target.requireItem).second) node.Get("requireItem").Fail("one row per kind");
        if (target.amountPerStep < 1 || target.amountPerStep > kMaxStep)
            node.Get("amountPerStep").Fail("must be from 1 to " + std::to_string(kMaxStep));
        config.targets.push_back(target);
    }
    if (config.targets.empty()) root.Get("targets").Fail("a bounty needs at least one target");
    for (const engine::JsonNode& node : root.Get("sizes").Items()) {
        node.CheckKeys({"multiplier", "rewardScale"});
        const BountySize size{node.Get("multiplier").AsInt(), node.Get("rewardScale").AsFloat()};
        if (size.multiplier < 1 || size.multiplier > kMaxMultiplier)
            node.Get("multiplier").Fail("must be from 1 to " + std::to_string(kMaxMultiplier));
        // Written as a negated range so that NaN, for which every comparison is false, is rejected
        // too; 0 fails and 10 passes.
        if (!(size.rewardScale > 0.0f && size.rewardScale <= kMaxRewardScale))
            node.Get("rewardScale").Fail("must be above 0 and at most 10");
        config.sizes.push_back(size);
    }
    if (config.sizes.empty()) root.Get("sizes").Fail("a bounty needs at least one size");
    for (const engine::JsonNode& node : root.Get("rewards").Items())
        config.m_BountyQuestRewardsConfig.rewards.push_back(ReadGrantPackage(node));
    // The rewards are checked last, so a fault in the targets or sizes is reported before one
    // here.
    if (config.m_BountyQuestRewardsConfig.rewards.empty()) root.Get("rewards").Fail("a bounty needs a reward");
    return config;
}

} // namespace game
