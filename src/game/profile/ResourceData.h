#pragma once

#include <string>

#include "game/gamedata/GameTypes.h"
#include "game/util/SaturatingAdd.h"

namespace game {

class ProfileStore;

/// One resource counter of the profile, kept under its own key. Every change is written at once; nothing
/// is checked (Consume may go below zero: callers ask IsEnough first). A sum beyond the int range stops
/// at its end instead of wrapping round. Raises no event: the profile does.
class ResourceData {
public:
    ResourceData(ItemType itemType, std::string key, int amount)
        : itemType(itemType), key(std::move(key)), ownedAmount(amount) {}

    void Add(int amount) { Set(SaturatingAdd(ownedAmount, amount)); }
    void Consume(int amount) { Set(SaturatingAdd(ownedAmount, -static_cast<long long>(amount))); }
    void Set(int amount) {
        ownedAmount = amount;
        Save();
    }
    void Save();
    void Load();
    int GetAmount() const { return ownedAmount; }
    bool IsEnough(int amount) const { return ownedAmount >= amount; }

    /// Where Load and Save go; the profile sets it before loading.
    ProfileStore* m_Store = nullptr;

    ItemType itemType;
    std::string key;
    int ownedAmount;
};

} // namespace game
