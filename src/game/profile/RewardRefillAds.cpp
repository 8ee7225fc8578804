#include "game/profile/RewardRefillAds.h"

#include <spdlog/spdlog.h>

#include "engine/platform/DateTimeText.h"
#include "game/gamedata/PlayableRange.h"
#include "game/profile/ProfileStore.h"
#include "game/profile/StoredJson.h"

namespace game {

namespace {

constexpr const char* kTimerKeyPrefix = "refill_ads_";

/// The stored form of a refill: {"reward", "max", "current", "key", "time": {"ta", "cv", "ltc", "tta", "kt", "kv"}}.
struct RefillRecord {
    ItemPackage reward;
    int max = 0, current = 0;
    std::string key;
    int ta = 0, cv = 0, tta = 0;
    std::string ltc, kt, kv;
};

void to_json(nlohmann::json& json, const RefillRecord& r) {
    json = {{"reward", r.reward},
            {"max", r.max},
            {"current", r.current},
            {"key", r.key},
            {"time", {{"ta", r.ta}, {"cv", r.cv}, {"ltc", r.ltc}, {"tta", r.tta}, {"kt", r.kt}, {"kv", r.kv}}}};
}

void from_json(const nlohmann::json& json, RefillRecord& r) {
    const nlohmann::json& time = json.at("time");
    r = {json.at("reward").get<ItemPackage>(),
         IntMember(json, "max"),
         IntMember(json, "current"),
         StringMember(json, "key"),
         IntMember(time, "ta"),
         IntMember(time, "cv"),
         IntMember(time, "tta"),
         StringMember(time, "ltc"),
         StringMember(time, "kt"),
         StringMember(time, "kv")};
}

} // namespace

RewardRefillAds::RewardRefillAds(std::string key_, int max_, int refillTime, const ItemPackage& reward_,
                                 const ProfileStore& store, const engine::Clock& clock)
    : reward(reward_), max(max_), key(std::move(key_)), time(refillTime, 1, kTimerKeyPrefix + key, store, clock),
      m_Store(&store) {}

std::optional<RewardRefillAds> RewardRefillAds::Load(const std::string& key, const ProfileStore& store,
                                                     const engine::Clock& clock) {
    const std::optional<RefillRecord> record = store.ReadRecord<RefillRecord>(key);
    if (!record) return std::nullopt;
    // Numbers the game cannot play are read as the nearest it can, as the refill table's own are checked.
    const std::string name(key);
    ItemPackage reward = record->reward;
    reward.am = InRange(name + " reward", reward.am, 0, playable::kMaxCost);
    const int max = InRange(name + " max", record->max, 1, playable::kMaxCount);
    RewardRefillAds refill(key, max, InRange(name + " period", record->ta, 1, playable::kMaxRefillSeconds), reward,
                           store, clock);
    refill.current = InRange(name + " current", record->current, 0, max);
    // The timer's value and period start come from its own keys, which are always the refill's: a record
    // naming other keys would have the timer write over them.
    if (record->kv != refill.time.kv || record->kt != refill.time.kt)
        spdlog::warn("Stored value {} names the timer keys {} and {}; its own, {} and {}, are used", name, record->kv,
                     record->kt, refill.time.kv, refill.time.kt);
    refill.time.Load();
    return refill;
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
    m_Store->WriteRecord(key, RefillRecord{reward, max, current, key, time.ta, time.cv, time.tta,
                                           engine::FormatDateTime(time.ltc), time.kt, time.kv});
}

} // namespace game
