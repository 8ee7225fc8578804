#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace game {

/// One owned fish or weapon: its id, its level within the current star (from 1) and its star (from 1).
/// The three members are exactly its stored JSON form, {"id":1,"lv":3,"st":1}.
struct OwnedItemData {
    int id = 0;
    int lv = 1;
    int st = 1;

    void Init(int id_, int level, int star) {
        id = id_;
        lv = level;
        st = star;
    }
    void LevelUp() { ++lv; }
    /// Evolution: the next star, starting again at level 1.
    void StarUp() {
        ++st;
        lv = 1;
    }
    int GetLevel() const { return lv; }
    int GetStar() const { return st; }
    std::string ToJsonString() const;
    bool operator==(const OwnedItemData&) const = default;
};

void to_json(nlohmann::json& json, const OwnedItemData& data);
void from_json(const nlohmann::json& json, OwnedItemData& data);

struct FishPlayerData : OwnedItemData {
    static std::optional<FishPlayerData> FromJson(std::string_view text);
};
struct WeaponPlayerData : OwnedItemData {
    static std::optional<WeaponPlayerData> FromJson(std::string_view text);
};

} // namespace game
