/*
 * Offers rewarded videos for refills and the free box. Each watch function checks that the reward
 * and a video are available, then starts the video with a callback that looks the profile up again
 * before paying.
 */
#include "game/ads/AdRewards.h"

#include "game/ads/AdsManager.h"
#include "game/profile/PlayerData.h"

namespace game::SDK {

std::string RefillPlacement(std::string_view refillKey) {
    std::string placement(refillKey);
    // Searching from the start after each erase also catches a "key_" formed by the join:
    // "kkey_ey_x" becomes "key_x", then "x".
    for (std::size_t at; (at = placement.find("key_")) != std::string::npos;) placement.erase(at, 4);
    return placement;
}

bool WatchRefillVideo(std::string_view refillKey) {
    AdsManager& ads = AdsManager::Instance();
    if (!PlayerData::Instance().GetPreAdsReward(refillKey) || !ads.IsRewardVideoLoaded()) return false;
    // The lambda owns a copy of the key because a string_view may outlive its text before the
    // callback runs.
    ads.ShowRewardVideo(
        RefillPlacement(refillKey),
        [key = std::string(refillKey)] {
            // Looked up again: the profile outlives the video, but nothing here may hold on to it.
            if (RewardRefillAds* refill = PlayerData::Instance().GetPreAdsReward(key)) refill->RefillReward();
        },
        nullptr);
    return true;
}

bool WatchFreeBoxVideo(Callback openBox) {
    AdsManager& ads = AdsManager::Instance();
    if (!PlayerData::Instance().IsFreeAdsBoxReady() || !ads.IsRewardVideoLoaded()) return false;
    ads.ShowRewardVideo(
        "AdsBox",
        [openBox = std::move(openBox)] {
            PlayerData& profile = PlayerData::Instance();
            // Readiness is checked again at payout, so a box used up in the meantime is not opened
            // twice.
            if (!profile.IsFreeAdsBoxReady()) return;
            profile.ConsumeFreeAdsBox();
            Invoke(openBox);
        },
        nullptr);
    return true;
}

} // namespace game::SDK
