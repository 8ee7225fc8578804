#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "game/ads/AdsTypes.h"
#include "game/ads/demo/DemoAdNetwork.h"

namespace game::SDK {

/// One advertisement mediation provider behind the interface AdsManager uses. The base stores the
/// callbacks and otherwise does nothing; each provider's adapter overrides what its service offers.
/// Callbacks always run on the main thread: provider reports from other threads come through the service
/// layer's next-frame queue first.
class AdsMediationController : public engine::Component {
public:
    bool m_IsActive = true; ///< whether the adapter may be used at all
    AdsMediationType m_AdsMediationType = AdsMediationType::MAX;
    bool IsInited = false;
    bool m_IsWatchSuccess = false; ///< the rewarded video on screen has paid its reward

    Callback m_InterstitialAdCloseCallback, m_InterstitialAdLoadSuccessCallback, m_InterstitialAdLoadFailCallback,
        m_InterstitialAdShowSuccessCallback, m_InterstitialAdShowFailCallback;
    Callback m_RewardedVideoCloseCallback, m_RewardedVideoLoadSuccessCallback, m_RewardedVideoLoadFailedCallback,
        m_RewardedVideoEarnSuccessCallback, m_RewardedVideoShowStartCallback, m_RewardedVideoShowFailCallback;

    virtual void Init() { IsInited = true; }
    virtual void InitBannerAds() {}
    virtual void RequestBannerAds() {}
    virtual void ShowBannerAds() {}
    virtual void HideBannerAds() {}
    virtual void InitInterstitialAd(Callback adClosedCallback, Callback adLoadSuccessCallback,
                                    Callback adLoadFailedCallback, Callback adShowSuccessCallback,
                                    Callback adShowFailCallback);
    virtual void ShowInterstitialAd(Callback intersShowSuccessCallback);
    virtual void RequestInterstitialAd() {}
    virtual bool IsInterstitialLoaded() { return false; }
    virtual void InitRewardVideoAd(Callback videoClosed, Callback videoLoadSuccess, Callback videoLoadFailed,
                                   Callback videoStart);
    virtual void RequestRewardVideoAd() {}
    virtual void ShowRewardVideoAd(Callback successCallback, Callback failedCallback);
    virtual bool IsRewardVideoLoaded() { return false; }
    virtual bool IsActive() { return m_IsActive; }
    virtual bool IsActive(AdsType /*adsType*/) { return m_IsActive; }
    virtual AdsMediationType GetAdsMediationType() = 0;

protected:
    /// Listens to `network` from the start: each report is handed to the main thread's next-frame queue and
    /// reaches OnReport there (never after this adapter is destroyed).
    void ListenTo(DemoAdNetwork& network);
    virtual void OnReport(const DemoAdReport& report) = 0;
    /// Runs `action` in the next frame (a provider's "queue it for the next frame").
    void QueueNextFrame(Callback action);
    /// The device the demonstration service plays (Android when there is none).
    DevicePlatform Platform() const;
    /// This provider's network in the demonstration service; none once the service is gone.
    DemoAdNetwork* Network();
    /// Whether `adId` (0: none) is loaded and ready to show.
    bool IsLoaded(int adId);

    // The provider's ad of each format, by the demonstration network's ad id (0: none): the one loading or
    // held; reports of any other are stale.
    int m_InterstitialAds = 0, m_RewardVideoAds = 0, bannerView = 0;

    void OnDestroy() override;

private:
    engine::Routine CallNextFrame(Callback action);

    DemoAdNetwork* m_Network = nullptr;
    int m_Listener = 0;
};

} // namespace game::SDK
