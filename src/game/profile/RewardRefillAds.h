#pragma once
#include <functional>
#include <optional>
#include <string>

#include "game/gamedata/GameTypes.h"
#include "game/profile/MiniTimeRefill.h"

namespace game {

/// A free reward that refills with time: one claim every period of its timer, or one more at once for a
/// watched advertisement. Stored as JSON under `key`; the timer's value and period start live under the
/// timer's own keys ("refill_ads_" + key and "LTA" before that).
class RewardRefillAds {
public:
    RewardRefillAds(std::string key, int max, int refillTime, const ItemPackage& reward, const ProfileStore& store,
                    const engine::Clock& clock);

    /// The record stored under `key`, its timer loaded from the timer's keys; nullopt when nothing (or
    /// nothing readable) is stored there.
    static std::optional<RewardRefillAds> Load(const std::string& key, const ProfileStore& store,
                                               const engine::Clock& clock);

    /// The per-frame advance of its timer.
    void Update() { time.PreloadData(); }
    bool IsGoodToGetReward() const { return current < max && time.IsAvailable(); }
    /// Takes one claim and pays the reward through `pay`; nothing is paid when no claim is there.
    void ClaimReward(const std::function<void(const ItemPackage&)>& pay);
    /// One more claim at once (a watched advertisement), with no upper limit; stored at once.
    void RefillReward();
    std::string GetTimeToNextClaim() const { return time.GetTimeToNextAdd(2, ""); }
    float GetTimeProgress() const { return time.GetProgressTime(); }
    /// Stores the record's JSON under `key`.
    void Save() const;

    ItemPackage reward;
    int max = 0;
    int current = 0;
    std::string key;
    MiniTimeRefill time;

private:
    const ProfileStore* m_Store;
};

} // namespace game
