/*
 * Draws a bounty from the config tables, counts matching items toward it and converts it to and
 * from JSON. CreateNew and CollectItem change memory only, so their caller stores the result with
 * Save. Load reads through from_json, which rejects a quest that could not be played, and then
 * clamps numbers that are merely out of range. The key is not part of the JSON, so Load sets it
 * again.
 */
#include "game/quests/BountyQuest.h"

#include <algorithm>
#include <limits>

#include "engine/platform/Random.h"
#include "game/gamedata/GameDataTables.h"
#include "game/gamedata/PlayableRange.h"
#include "game/profile/ProfileStore.h"
#include "game/profile/StoredJson.h"
#include "game/util/EventBus.h"
#include "game/util/SaturatingAdd.h"

namespace game {

void BountyQuest::CreateNew(const GameDataTables& tables) {
    const BountyQuestConfig& config = tables.m_BountyQuestConfig;
    engine::Random& random = engine::Random::Default();
    collectedAmount = 0;
    // Both config lists need at least one entry, as the drawn number indexes them directly.
    const BountyTarget& target =
        config.targets[static_cast<std::size_t>(random.RangeInt(0, static_cast<int>(config.targets.size())))];
    const BountySize& size =
        config.sizes[static_cast<std::size_t>(random.RangeInt(0, static_cast<int>(config.sizes.size())))];
    requireItem = target.requireItem;
    targetAmount = target.amountPerStep * size.multiplier;
    reward = config.m_BountyQuestRewardsConfig.GetRandomReward();
    float amount = static_cast<float>(reward.am);
    // A gold reward of 100 on map 3 with a rewardScale of 1.5 becomes 300, then 450; other kinds
    // skip the map factor.
    if (reward.it == ItemType::GOLD) amount *= static_cast<float>(tables.GetCurrentMapConfig().m_ID);
    amount *= size.rewardScale; // single precision, truncated, as the payouts are defined
    // Converting a float beyond the int range is undefined, so the amount is capped at about half
    // that range first.
    reward.am = static_cast<int>(std::min(amount, static_cast<float>(std::numeric_limits<int>::max() / 2)));
}

void BountyQuest::CollectItem(ItemType itemType, int amount) {
    if (itemType != requireItem) return;
    // Saturating keeps a huge count from turning negative, which would make a finished quest
    // incomplete again.
    collectedAmount = SaturatingAdd(collectedAmount, amount);
    EventManager::TriggerEvent("UpdateBountyQuest");
}

float BountyQuest::GetProgress() const {
    return targetAmount > 0 ? static_cast<float>(collectedAmount) / static_cast<float>(targetAmount) : 1.0f;
}

std::string BountyQuest::GetProgressString() const {
    return std::to_string(collectedAmount) + "/" + std::to_string(targetAmount);
}

void BountyQuest::Save(const ProfileStore& store) const { store.WriteRecord(questKey, *this); }

std::string BountyQuest::ToJsonString() const { return nlohmann::json(*this).dump(); }

std::optional<BountyQuest> BountyQuest::Load(const ProfileStore& store, std::string_view key) {
    auto quest = store.ReadRecord<BountyQuest>(key);
    if (!quest) return quest;
    quest->questKey = std::string(key);
    // Counting goes on past the target, so only negative counts are changed here: -5 reads as 0.
    quest->collectedAmount = InRange(quest->questKey + " collected", quest->collectedAmount, 0,
                                     std::numeric_limits<int>::max());
    quest->reward.am = InRange(quest->questKey + " reward", quest->reward.am, 0, playable::kMaxCost);
    return quest;
}

// Unlike Load, this leaves questKey at its default and clamps nothing.
std::optional<BountyQuest> BountyQuest::FromJson(std::string_view json) { return ParseRecord<BountyQuest>(json); }

void to_json(nlohmann::json& json, const BountyQuest& quest) {
    json = {{"targetAmount", quest.targetAmount},
            {"collectedAmount", quest.collectedAmount},
            {"requireItem", static_cast<int>(quest.requireItem)},
            {"reward", quest.reward}};
}

void from_json(const nlohmann::json& json, BountyQuest& quest) {
    quest.targetAmount = IntMember(json, "targetAmount");
    quest.collectedAmount = IntMember(json, "collectedAmount");
    quest.requireItem = EnumMember<ItemType>(json, "requireItem");
    quest.reward = json.at("reward").get<ItemPackage>();
    const ItemType kind = quest.requireItem;
    // A quest of another kind could never be finished, and one without a target never started.
    if (kind != ItemType::GOLD && kind != ItemType::SKRULL && kind != ItemType::SUSHI && kind != ItemType::GREEN_BUBBLE)
        throw std::invalid_argument("requireItem is not a kind a bounty counts");
    // With a target of 0, IsCompletedQuest would hold at once (0 >= 0). The throw makes
    // ParseRecord return nullopt, and ReadRecord then sets the text aside.
    if (quest.targetAmount <= 0) throw std::invalid_argument("targetAmount is not positive");
}

} // namespace game
