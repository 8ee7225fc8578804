#pragma once
#include <string>

#include "game/ads/AdsCallbacks.h"
#include "game/ads/AdsConfig.h"
#include "game/ads/AdsTypes.h"
#include "game/util/ServiceSingleton.h"

namespace game::SDK {

/// The one place the game asks for advertisements. It keeps one adapter selected per kind, requests ads,
/// shows them for the screens, caps how often interstitials appear, retries failed loads after a pause,
/// switches adapters after repeated failures, reports each step to analytics, and hands the reward back to
/// the screen that asked. It grants nothing itself: a screen grants its reward in its success callback,
/// which runs only when the video was watched to the end, at most once per showing.
class AdsManager : public ServiceSingleton<AdsManager>, public AdsCallbacks {
public:
    double m_AdsLoadingCooldown = 0;             ///< seconds until failed loads are retried; 0: none pending
    double m_MaxLoadingCooldown = 5;             ///< the retry pause
    double m_InterstitialCappingAdsCooldown = 0; ///< seconds before another interstitial may show
    double m_MaxInterstitialCappingAdsTime = 60; ///< the capping interval ("remote_inter_load_time")
    AdsConfig m_RewardVideoAdsConfig = AdsConfig::For(AdsType::REWARDED);
    AdsConfig m_InterstitialAdsConfig = AdsConfig::For(AdsType::INTERSTITIAL);
    AdsConfig m_BannerAdsConfig = AdsConfig::For(AdsType::BANNER);
    std::string m_RewardedPlacement;

    // Of the outer hooks (AdsCallbacks) only the close hook of interstitials and the per-showing rewarded
    // ones are ever set.

    /// Runs once for every rewarded video watched to the end, after the caller's reward: the composition
    /// root counts it for the daily quests.
    Callback m_OnRewardVideoWatched;

    // For screens.
    /// Shows the selected adapter's rewarded video for `rewardedPlacement`. With none loaded nothing is shown
    /// and no callback runs. `successCallback` runs once, when the reward was earned.
    void ShowRewardVideo(const std::string& rewardedPlacement, Callback successCallback, Callback failedCallback);
    bool IsReadyToShowRewardVideo() { return IsRewardVideoLoaded(); }
    bool IsRewardVideoLoaded();
    /// False while capped; otherwise logs "ad_inter_click" and answers whether an interstitial is loaded.
    bool IsReadyToShowInterstitial();
    /// Shows the selected interstitial; callers ask IsReadyToShowInterstitial first. `isIngame` is not read.
    void ShowInterstitial(Callback closedCallback, Callback showSuccessCallback, bool isIngame);
    bool IsInterstitialAdLoaded();
    void RequestInterstitial();
    void RequestRewardBasedVideo();
    AdsMediationController* GetSelectedInterstitialMediation() const {
        return m_InterstitialAdsConfig.GetAdsMediation();
    }
    AdsMediationController* GetSelectedRewardVideosMediation() const {
        return m_RewardVideoAdsConfig.GetAdsMediation();
    }
    AdsMediationController* GetSelectedBannerAdsMediation() const { return m_BannerAdsConfig.GetAdsMediation(); }
    void ResetAdsLoadingCooldown() { m_AdsLoadingCooldown = m_MaxLoadingCooldown; }
    void ResetAdsInterstitialCappingTime() { m_InterstitialCappingAdsCooldown = m_MaxInterstitialCappingAdsTime; }
    void SetupBannerAds();
    void ShowBannerAds();
    void HideBannerAds();

    // For the service layer.
    /// Sets every adapter up; the first provider calls it once its service is initialised.
    void UpdateAdsMediation();
    /// Reads the interstitial capping interval from the remote values.
    void UpdateRemoteConfigs();
    bool IsMediationReady() const { return m_IsMediationReady; }

    // The handlers given to the adapters.
    void OnInterstitialAdClosed();
    void OnInterstitialAdSuccessToLoad();
    void OnInterstitialAdFailedToLoad();
    void OnInterstitialAdShowSuccess();
    void OnInterstitialAdShowFail();
    void OnRewardVideoClosed();
    void OnRewardVideoLoadSuccess();
    void OnRewardVideoLoadFail();
    void OnRewardVideoStart();
    void OnRewardVideoEarnSuccess();
    void OnRewardVideoShowFail();

protected:
    void Start() override;
    void Update() override;

private:
    bool m_IsMediationReady = false;
    bool m_RewardPending = false;        // the video on screen has not paid yet
    Callback m_InterstitialShowCallback; // the caller's, for the showing under way
};

} // namespace game::SDK
