#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace game {

/// One owned fish or weapon: its id, its level within the current star (1 to kMaxLevel) and its star (1 to
/// kMaxStar). The three members are exactly its stored JSON form, {"id":1,"lv":3,"st":1}.
struct OwnedItemData {
    static constexpr int kMaxLevel = 20;
    static constexpr int kMaxStar = 3;

    int id = 0;
    int lv = 1;
    int st = 1;

    void Init(int id_, int level, int star) {
        id = id_;
        lv = level;
        st = star;
    }
    /// The next level; at kMaxLevel only evolution goes on.
    void LevelUp() { lv = std::min(lv + 1, kMaxLevel); }
    /// Evolution: the next star, starting again at level 1; the last star stays as it is.
    void StarUp() {
        if (st >= kMaxStar) return;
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
