#include "game/profile/RewardRefillAds.h"

#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

#include "engine/platform/DateTimeText.h"
#include "engine/platform/Json.h"
#include "engine/platform/PreferenceStore.h"

namespace game {

namespace {
const char* const kTimerKeyPrefix = "refill_ads_";

int Int(const nlohmann::json& json, const char* name) {
    const nlohmann::json& value = json.at(name);
    if (!value.is_number_integer()) throw std::invalid_argument(std::string(name) + " is not an integer");
    return value.get<int>();
}
} // namespace

RewardRefillAds::RewardRefillAds(std::string key_, int max_, int refillTime, const ItemPackage& reward_,
                                 engine::PreferenceStore& store, const engine::Clock& clock)
    : reward(reward_), max(max_), key(std::move(key_)), time(refillTime, 1, kTimerKeyPrefix + key, store, clock),
      m_Store(&store) {}

std::optional<RewardRefillAds> RewardRefillAds::Load(const std::string& key, engine::PreferenceStore& store,
                                                     const engine::Clock& clock) {
    const std::string text = store.GetString(key);
    if (text.empty()) return std::nullopt;
    try {
        const nlohmann::json json = engine::ParseJson(text, key);
        const nlohmann::json& item = json.at("reward");
        const nlohmann::json& timer = json.at("time");
        const ItemPackage reward{Int(item, "id"), static_cast<ItemType>(Int(item, "it")),
                                 static_cast<Rarity>(Int(item, "ra")), Int(item, "am")};
        RewardRefillAds refill(key, Int(json, "max"), Int(timer, "ta"), reward, store, clock);
        refill.current = Int(json, "current");
        refill.time.kv = timer.at("kv").get<std::string>();
        refill.time.kt = timer.at("kt").get<std::string>();
        refill.time.Load();
        return refill;
    } catch (const std::exception& error) {
        spdlog::warn("Refill record under {} unreadable ({}): it starts anew", key, error.what());
        return std::nullopt;
    }
}

void RewardRefillAds::ClaimReward(const std::function<void(const ItemPackage&)>& pay) {
    const int before = time.cv;
    time.Consume(1);
    if (time.cv < before && pay) pay(reward);
}

void RewardRefillAds::RefillReward() {
    time.Add(1, false);
    time.Save();
}

void RewardRefillAds::Save() const {
    nlohmann::ordered_json json;
    json["reward"] = {
        {"id", reward.id}, {"it", static_cast<int>(reward.it)}, {"ra", static_cast<int>(reward.ra)}, {"am", reward.am}};
    json["max"] = max;
    json["current"] = current;
    json["key"] = key;
    json["time"] = {{"ta", time.ta},   {"cv", time.cv}, {"ltc", engine::FormatDateTime(time.ltc)},
                    {"tta", time.tta}, {"kt", time.kt}, {"kv", time.kv}};
    m_Store->SetString(key, json.dump());
}

} // namespace game
