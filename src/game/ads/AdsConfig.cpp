/*
 * Filters the adapters down to those usable for one kind and rotates the selection among them;
 * Init should run before the selection is used, since it also removes null entries.
 */
#include "game/ads/AdsConfig.h"

#include <algorithm>

namespace game::SDK {

void AdsConfig::Init() {
    std::erase_if(adsMediations, [this](AdsMediationController* m) { return !m || !m->IsActive(adsType); });
    if (currentAdsID >= static_cast<int>(adsMediations.size())) currentAdsID = 0;
}

AdsMediationController* AdsConfig::GetAdsMediation() const {
    if (currentAdsID < 0 || currentAdsID >= static_cast<int>(adsMediations.size())) return nullptr;
    return adsMediations[static_cast<std::size_t>(currentAdsID)];
}

void AdsConfig::MarkReloadFail() {
    ++adsReloadTime;
    if (!IsGoodToChangeAds()) return;
    adsReloadTime = 0;
    // With three adapters the index runs 0, 1, 2, 0; the check prevents a modulo by zero.
    if (!adsMediations.empty()) currentAdsID = (currentAdsID + 1) % static_cast<int>(adsMediations.size());
}

} // namespace game::SDK
