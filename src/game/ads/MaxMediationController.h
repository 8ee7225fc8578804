#pragma once
#include <string>

#include "game/ads/AdsMediationController.h"
#include "game/ads/AdsSettings.h"

namespace game::SDK {

/// The first mediation provider's adapter. When its service reports that it is initialised, it starts the
/// whole advertisement set-up (AdsManager::UpdateAdsMediation). It reports every paid impression to
/// analytics itself, without the readiness gate.
class MaxMediationController : public AdsMediationController {
public:
    MaxMediationController(std::shared_ptr<AdNetwork> network, AdsSettings::Max settings)
        : AdsMediationController(std::move(network)), m_Settings(std::move(settings)) {
        m_AdsMediationType = AdsMediationType::MAX;
        m_IsActive = m_Settings.m_IsActive;
    }

    const AdsSettings::Max m_Settings; ///< the SDK key and the ad unit ids per platform
    std::string m_ApplicationKey;      ///< copied from the SDK key at start

    // Every provider call uses the Android ids, on every platform.
    const std::string& RewardAdUnitID() const { return m_Settings.m_RewardAdUnitID_Android; }
    const std::string& InterstitialAdUnitID() const { return m_Settings.m_InterstitialAdUnitID_Android; }
    const std::string& BannerAdUnitID() const { return m_Settings.m_BannerAdUnitID_Android; }

    void InitBannerAds() override;
    void ShowBannerAds() override;
    void InitInterstitialAd(Callback adClosedCallback, Callback adLoadSuccessCallback, Callback adLoadFailedCallback,
                            Callback adShowSuccessCallback, Callback adShowFailCallback) override;
    void RequestInterstitialAd() override;
    bool IsInterstitialLoaded() override;
    void ShowInterstitialAd(Callback intersShowSuccessCallback) override;
    void InitRewardVideoAd(Callback videoClosed, Callback videoLoadSuccess, Callback videoLoadFailed,
                           Callback videoStart) override;
    void RequestRewardVideoAd() override;
    bool IsRewardVideoLoaded() override;
    void ShowRewardVideoAd(Callback successCallback, Callback failedCallback) override;
    AdsMediationType GetAdsMediationType() override { return AdsMediationType::MAX; }

protected:
    void Start() override;
    void OnReport(const AdReport& report) override;

private:
    void OnInterstitialReport(const AdReport& report);
    void OnRewardedReport(const AdReport& report);
    void OnRevenuePaid(const AdReport& report);

    bool m_ListensInterstitial = false, m_ListensRewarded = false, m_ListensBanner = false;
};

} // namespace game::SDK
