#pragma once
#include <string>

#include "game/ads/AdsMediationController.h"

namespace game::SDK {

/// The first mediation provider's adapter. When its service reports that it is initialised, it starts the
/// whole advertisement set-up (AdsManager::UpdateAdsMediation). It reports every paid impression to
/// analytics itself, without the readiness gate.
class MaxMediationController : public AdsMediationController {
public:
    MaxMediationController() { m_AdsMediationType = AdsMediationType::MAX; }

    std::string m_MaxSdkKey;      ///< a setting
    std::string m_ApplicationKey; ///< copied from m_MaxSdkKey at start
    std::string m_RewardAdUnitID_Android, m_RewardAdUnitID_IOS;
    std::string m_InterstitialAdUnitID_Android, m_InterstitialAdUnitID_IOS;
    std::string m_BannerAdUnitID_Android, m_BannerAdUnitID_IOS;

    // Every provider call uses the Android ids, on every platform.
    const std::string& RewardAdUnitID() const { return m_RewardAdUnitID_Android; }
    const std::string& InterstitialAdUnitID() const { return m_InterstitialAdUnitID_Android; }
    const std::string& BannerAdUnitID() const { return m_BannerAdUnitID_Android; }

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
    void OnReport(const DemoAdReport& report) override;

private:
    void OnInterstitialReport(const DemoAdReport& report);
    void OnRewardedReport(const DemoAdReport& report);
    void OnRevenuePaid(const DemoAdReport& report);

    bool m_ListensInterstitial = false, m_ListensRewarded = false, m_ListensBanner = false;
};

} // namespace game::SDK
