/*
 * Stands between the screens and the adapters: a request goes to the adapter selected for its
 * kind, and the outcome returns through the On... handlers, which update the failure counts and
 * timers, pass the event to the stored callbacks and, for most events, log it. UpdateAdsMediation
 * has to run first, because it filters the adapters and gives them these handlers; until then
 * interstitials and rewarded videos are neither requested nor shown. Update counts the timers down
 * and makes the delayed retries.
 */
#include "game/ads/AdsManager.h"

#include "engine/core/Time.h"
#include "game/ads/FirebaseManager.h"
#include "game/ads/RemoteConfigKeys.h"
#include "game/services/AnalyticsManager.h"
#include "game/util/EventBus.h"

namespace game::SDK {

void AdsManager::Start() {
    EventManager::StartListening("UpdateRemoteConfigs", [this] { UpdateRemoteConfigs(); });
}

void AdsManager::Update() {
    const double dt = engine::Time::deltaTime;
    if (m_InterstitialCappingAdsCooldown > 0) m_InterstitialCappingAdsCooldown -= dt;
    if (m_AdsLoadingCooldown > 0) {
        m_AdsLoadingCooldown -= dt;
        if (m_AdsLoadingCooldown <= 0) {
            // Cleared before the requests, because a request can fail at once, as the AdMob
            // adapter does for an empty unit id, and its failure handler then starts a new pause.
            // Clearing afterwards would wipe out that retry.
            m_AdsLoadingCooldown = 0;
            RequestRewardBasedVideo();
            RequestInterstitial();
        }
    }
}

void AdsManager::UpdateAdsMediation() {
    if (m_IsMediationReady) return; // a provider that reports its start twice sets nothing up twice
    m_IsMediationReady = true;
    // The lists are filtered before anything is selected from them, so the loops below meet no
    // null or inactive adapter.
    m_InterstitialAdsConfig.Init();
    m_RewardVideoAdsConfig.Init();
    m_BannerAdsConfig.Init();
    for (AdsMediationController* selected : {GetSelectedInterstitialMediation(), GetSelectedRewardVideosMediation()})
        if (selected && !selected->IsInited) selected->Init();
    if (m_InterstitialAdsConfig.isActive)
        for (AdsMediationController* m : m_InterstitialAdsConfig.adsMediations)
            m->InitInterstitialAd([this] { OnInterstitialAdClosed(); }, [this] { OnInterstitialAdSuccessToLoad(); },
                                  [this] { OnInterstitialAdFailedToLoad(); }, [this] { OnInterstitialAdShowSuccess(); },
                                  [this] { OnInterstitialAdShowFail(); });
    if (m_RewardVideoAdsConfig.isActive)
        for (AdsMediationController* m : m_RewardVideoAdsConfig.adsMediations)
            m->InitRewardVideoAd([this] { OnRewardVideoClosed(); }, [this] { OnRewardVideoLoadSuccess(); },
                                 [this] { OnRewardVideoLoadFail(); }, [this] { OnRewardVideoStart(); });
}

void AdsManager::UpdateRemoteConfigs() {
    // Takes effect at the next reset of the cap; a cooldown already running keeps its old length.
    m_MaxInterstitialCappingAdsTime = FirebaseManager::GetConfigSeconds(Keys::key_remote_inter_load_time);
}

void AdsManager::ShowRewardVideo(const std::string& rewardedPlacement, Callback successCallback,
                                 Callback failedCallback) {
    if (!IsRewardVideoLoaded()) return;
    m_RewardedPlacement = rewardedPlacement;
    m_RewardPending = true;
    m_RewardedVideoEarnSuccessCallback = std::move(successCallback);
    m_RewardedVideoShowFailCallback = std::move(failedCallback);
    // IsRewardVideoLoaded has already established that an adapter is selected. The adapter
    // receives the manager's handlers, while the caller's callbacks stay here, so that the pending
    // flag and analytics are dealt with on the way.
    GetSelectedRewardVideosMediation()->ShowRewardVideoAd([this] { OnRewardVideoEarnSuccess(); },
                                                          [this] { OnRewardVideoShowFail(); });
}

bool AdsManager::IsRewardVideoLoaded() {
    AdsMediationController* m = GetSelectedRewardVideosMediation();
    return m_IsMediationReady && m && m->IsRewardVideoLoaded();
}

bool AdsManager::IsReadyToShowInterstitial() {
    if (m_InterstitialCappingAdsCooldown > 0) return false;
    // Each uncapped call logs a click, so this is meant for a button press and not for polling;
    // IsInterstitialAdLoaded answers without logging.
    AnalyticsManager::TrackAdsInterstitial_ClickOnButton();
    return IsInterstitialAdLoaded();
}

void AdsManager::ShowInterstitial(Callback closedCallback, Callback showSuccessCallback, bool /*isIngame*/) {
    AdsMediationController* m = GetSelectedInterstitialMediation();
    if (!m_IsMediationReady || !m) return;
    m_InterstitialAdCloseCallback = std::move(closedCallback);
    // The manager's own handler logs the showing and then calls the caller's callback.
    m_InterstitialShowCallback = std::move(showSuccessCallback);
    m->ShowInterstitialAd([this] { OnInterstitialAdShowSuccess(); });
}

bool AdsManager::IsInterstitialAdLoaded() {
    AdsMediationController* m = GetSelectedInterstitialMediation();
    return m_IsMediationReady && m && m->IsInterstitialLoaded();
}

void AdsManager::RequestInterstitial() {
    AdsMediationController* m = GetSelectedInterstitialMediation();
    // An ad still loading does not count as loaded, so a second call during a load reaches the
    // adapter again.
    if (m_IsMediationReady && m && m_InterstitialAdsConfig.isActive && !m->IsInterstitialLoaded())
        m->RequestInterstitialAd();
}

void AdsManager::RequestRewardBasedVideo() {
    AdsMediationController* m = GetSelectedRewardVideosMediation();
    if (m_IsMediationReady && m && m_RewardVideoAdsConfig.isActive && !m->IsRewardVideoLoaded())
        m->RequestRewardVideoAd();
}

void AdsManager::SetupBannerAds() {
    if (!m_BannerAdsConfig.isActive) return;
    // Relies on UpdateAdsMediation having filtered this list, since the pointers are used
    // unchecked.
    for (AdsMediationController* m : m_BannerAdsConfig.adsMediations) m->InitBannerAds();
}

void AdsManager::ShowBannerAds() {
    if (AdsMediationController* m = GetSelectedBannerAdsMediation()) m->ShowBannerAds();
}

void AdsManager::HideBannerAds() {
    if (AdsMediationController* m = GetSelectedBannerAdsMediation()) m->HideBannerAds();
}

// Interstitials.

void AdsManager::OnInterstitialAdClosed() {
    RequestInterstitial();
    ResetAdsInterstitialCappingTime();
    // The slot is emptied before the callback runs, so a callback that shows another interstitial
    // can store its own without losing it here.
    Invoke(std::exchange(m_InterstitialAdCloseCallback, nullptr));
}

void AdsManager::OnInterstitialAdSuccessToLoad() {
    m_InterstitialAdsConfig.RefreshLoadAds();
    Invoke(m_InterstitialAdLoadSuccessCallback);
    AnalyticsManager::TrackAdsInterstitial_LoadedSuccess();
}

void AdsManager::OnInterstitialAdFailedToLoad() {
    ResetAdsLoadingCooldown(); // not counted towards switching adapters
    Invoke(m_InterstitialAdLoadFailCallback);
}

void AdsManager::OnInterstitialAdShowSuccess() {
    Invoke(m_InterstitialAdShowSuccessCallback);
    Invoke(std::exchange(m_InterstitialShowCallback, nullptr));
    AnalyticsManager::TrackAdsInterstitial_ShowSuccess();
}

void AdsManager::OnInterstitialAdShowFail() {
    m_InterstitialAdsConfig.MarkReloadFail();
    ResetAdsLoadingCooldown(); // the failed showing used the ad up: load the next one (on the new selection)
    Invoke(m_InterstitialAdShowFailCallback);
    AnalyticsManager::TrackAdsInterstitial_ShowFail();
}

// Rewarded videos.

void AdsManager::OnRewardVideoClosed() {
    // Rewarded videos restart the cap too: with the default of 60, no interstitial is offered for
    // a minute after one closes.
    ResetAdsInterstitialCappingTime();
    RequestRewardBasedVideo();
    Invoke(m_RewardedVideoCloseCallback);
}

void AdsManager::OnRewardVideoLoadSuccess() {
    m_RewardVideoAdsConfig.RefreshLoadAds();
    Invoke(m_RewardedVideoLoadSuccessCallback);
    AnalyticsManager::TrackAdsReward_LoadSuccess();
}

void AdsManager::OnRewardVideoLoadFail() {
    ResetAdsLoadingCooldown();
    // With the default limit of 3, the third failure without a successful load in between selects
    // the next adapter. The retry comes from Update when the pause ends, so it already goes to the
    // new selection.
    m_RewardVideoAdsConfig.MarkReloadFail();
    Invoke(m_RewardedVideoLoadFailedCallback);
}

void AdsManager::OnRewardVideoStart() {
    Invoke(m_RewardedVideoShowStartCallback);
    AnalyticsManager::TrackAdsReward_StartShow();
}

void AdsManager::OnRewardVideoEarnSuccess() {
    // One showing pays once, whatever its provider reports.
    if (!std::exchange(m_RewardPending, false)) return;
    Invoke(std::exchange(m_RewardedVideoEarnSuccessCallback, nullptr));
    Invoke(m_OnRewardVideoWatched);
    AnalyticsManager::TrackAdsReward_ShowCompleted(m_RewardedPlacement);
}

void AdsManager::OnRewardVideoShowFail() {
    ResetAdsLoadingCooldown(); // the failed showing used the video up: load the next one
    // Clearing the flag and the success callback makes a reward report that arrives after the
    // failure pay nothing.
    m_RewardPending = false;
    m_RewardedVideoEarnSuccessCallback = nullptr;
    Invoke(std::exchange(m_RewardedVideoShowFailCallback, nullptr));
    AnalyticsManager::TrackAdsReward_ShowFail();
}

} // namespace game::SDK
