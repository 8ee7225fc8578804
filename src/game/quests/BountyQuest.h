#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "game/gamedata/GameTypes.h"

namespace game {

class GameDataTables;
class ProfileStore;

/// The one running bounty task: collect targetAmount of one kind (gold, skulls, sushi or stars), then
/// claim its reward. It keeps counting past its target. Stored as JSON under its key after every change;
/// the members "targetAmount", "collectedAmount", "requireItem" and "reward" are its stored form.
class BountyQuest {
public:
    /// A new task in place: nothing collected, a kind and a size drawn uniformly from the bounty table, a
    /// reward drawn from its rewards (gold rewards × the current map's id), scaled by the size.
    void CreateNew(const GameDataTables& tables);
    void CreateNew(const GameDataTables& tables, std::string key) {
        questKey = std::move(key);
        CreateNew(tables);
    }

    /// Counts `amount` when `itemType` is the required kind, raising "UpdateBountyQuest"; otherwise nothing.
    void CollectItem(ItemType itemType, int amount);
    bool IsCompletedQuest() const { return collectedAmount >= targetAmount; }
    float GetProgress() const;
    std::string GetProgressString() const;

    void SetKey(std::string key) { questKey = std::move(key); }
    /// Stores the JSON under questKey.
    void Save(const ProfileStore& store) const;
    std::string ToJsonString() const;
    /// The quest stored under `key`; none when absent, empty or damaged (the store keeps damage aside).
    static std::optional<BountyQuest> Load(const ProfileStore& store, std::string_view key);
    static std::optional<BountyQuest> FromJson(std::string_view json);

    std::string questKey = "key_bounty_quest";
    int targetAmount = 0;
    int collectedAmount = 0;
    ItemType requireItem = ItemType::GOLD;
    ItemPackage reward;
};

void to_json(nlohmann::json& json, const BountyQuest& quest);
/// Strict: the kind must be one a bounty can ask for and the target positive.
void from_json(const nlohmann::json& json, BountyQuest& quest);

} // namespace game
