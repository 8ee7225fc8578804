#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/ads/AdNetwork.h"
#include "game/ads/AdsCallbacks.h"
#include "game/ads/AdsTypes.h"

namespace game::SDK {

/// One advertisement mediation provider behind the interface AdsManager uses. The base stores the
/// callbacks and otherwise does nothing; each provider's adapter overrides what its service offers.
/// The composition root hands the adapter its provider's ad network; without one it loads and shows
/// nothing. Callbacks always run on the main thread: provider reports from other threads come through the
/// service layer's next-frame queue first.
class AdsMediationController : public engine::Component, public AdsCallbacks {
public:
    bool m_IsActive = true; ///< whether the adapter may be used at all
    AdsMediationType m_AdsMediationType = AdsMediationType::MAX;
    bool IsInited = false;
    bool m_IsWatchSuccess = false; ///< the rewarded video on screen has paid its reward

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
    explicit AdsMediationController(std::shared_ptr<AdNetwork> network) : m_Network(std::move(network)) {}

    /// Listens to the network from the start: each report is handed to the main thread's next-frame queue
    /// and reaches OnReport there (never after this adapter is destroyed).
    void Awake() override;
    virtual void OnReport(const AdReport& report) = 0;
    /// Runs `action` in the next frame (a provider's "queue it for the next frame").
    void QueueNextFrame(Callback action);
    /// The device the network runs on (Android when there is none).
    DevicePlatform Platform() const { return m_Network ? m_Network->Platform() : DevicePlatform::Android; }
    /// This provider's network; none when none was handed over.
    AdNetwork* Network() const { return m_Network.get(); }
    /// Whether `adId` (0: none) is loaded and ready to show.
    bool IsLoaded(int adId);

    // The provider's ad of each format, by the demonstration network's ad id (0: none): the one loading or
    // held; reports of any other are stale.
    int m_InterstitialAds = 0, m_RewardVideoAds = 0, bannerView = 0;

    void OnDestroy() override;

private:
    engine::Routine CallNextFrame(Callback action);

    std::shared_ptr<AdNetwork> m_Network;
    int m_Listener = 0;
};

} // namespace game::SDK
