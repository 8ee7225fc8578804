#pragma once
#include <vector>

#include "game/ads/AdsMediationController.h"
#include "game/ads/AdsTypes.h"

namespace game::SDK {

/// The adapters that may serve one kind of advertisement, in order of preference, and which one is in use.
/// The selection moves to the next adapter after `maxReloadTime` counted failures.
struct AdsConfig {
    AdsType adsType = AdsType::INTERSTITIAL;
    AdsMediationType adsMediationType = AdsMediationType::MAX; ///< not read
    bool isActive = true;
    int adsReloadTime = 0; ///< failures counted since the last success or switch
    int maxReloadTime = 3;
    int currentAdsID = 0;
    std::vector<AdsMediationController*> adsMediations; ///< live as long as the manager

    static AdsConfig For(AdsType type) {
        AdsConfig config;
        config.adsType = type;
        return config;
    }

    /// Drops, in place and in order, every adapter not active for this kind.
    void Init();
    /// The selected adapter; nullptr when the list is empty.
    AdsMediationController* GetAdsMediation() const;
    void RefreshLoadAds() { adsReloadTime = 0; }
    /// Counts a failure; at `maxReloadTime` the count restarts and the next adapter (wrapping) is selected.
    void MarkReloadFail();
    bool IsGoodToChangeAds() const { return adsReloadTime >= maxReloadTime; }
};

} // namespace game::SDK
