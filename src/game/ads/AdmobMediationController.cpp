/*
 * Drives the AdMob provider through an AdNetwork, where ads are loaded, shown and destroyed by
 * integer handle and 0 stands for none. Outcomes come back through OnReport, which sorts them by
 * format; each handler compares the report's adId with the handles it keeps, so a report on a
 * replaced ad is ignored. Interstitials and rewarded videos have two handles, one for the ad
 * loading or held and one for the ad on screen, because the next ad can start loading before the
 * closed one is destroyed.
 */
#include "game/ads/AdmobMediationController.h"

#include <spdlog/spdlog.h>

namespace game::SDK {

namespace {
using Kind = AdReport::Kind;
}

void AdmobMediationController::Init() {
    // Set even without a network, since the manager reads this flag only to avoid a second Init.
    IsInited = true;
    if (AdNetwork* network = Network()) network->Initialize();
}

bool AdmobMediationController::IsActive(AdsType adsType) {
    // A type other than BANNER or INTERSTITIAL is judged by the rewarded ids. AdsConfig::Init uses
    // the answer to drop this adapter from the list of a kind that has no unit ids.
    const AdsID& ids = adsType == AdsType::BANNER         ? m_AdmobID_Banner
                       : adsType == AdsType::INTERSTITIAL ? m_AdmobID_Intertitials
                                                          : m_AdmobID_RewardVideo;
    return m_IsActive && ids.IsActive();
}

void AdmobMediationController::Replace(int& object, AdFormat format, const AdsID& ids) {
    AdNetwork* network = Network();
    if (!network) return;
    // An ad on screen is not destroyed here, although its handle is overwritten below: the m_Shown
    // field still holds it, and the Hidden report destroys it later. Any other ad has to go now,
    // because its last handle is about to be lost.
    if (object && object != m_ShownInterstitial && object != m_ShownRewardVideo) network->Destroy(object);
    object = network->Load(format, ids.ID());
}

void AdmobMediationController::Discard(int& object) {
    if (AdNetwork* network = Network(); network && object) network->Destroy(object);
    // Zeroed with or without a network, so the caller never keeps a handle to a destroyed ad.
    object = 0;
}

void AdmobMediationController::OnReport(const AdReport& report) {
    switch (report.format) {
    case AdFormat::Interstitial:
        OnInterstitialReport(report);
        break;
    case AdFormat::Rewarded:
        OnRewardedReport(report);
        break;
    case AdFormat::Banner:
        OnBannerReport(report);
        break;
    case AdFormat::AppOpen:
        break; // the app-open manager listens to those itself
    }
    if (report.kind == Kind::Initialized) spdlog::info("Adapter: {} is initialized.", report.network);
}

void AdmobMediationController::InitInterstitialAd(Callback adClosedCallback, Callback adLoadSuccessCallback,
                                                  Callback adLoadFailedCallback, Callback adShowSuccessCallback,
                                                  Callback adShowFailCallback) {
    // The callbacks are stored before the load starts, so the reports of this first load find them
    // in place.
    AdsMediationController::InitInterstitialAd(std::move(adClosedCallback), std::move(adLoadSuccessCallback),
                                               std::move(adLoadFailedCallback), std::move(adShowSuccessCallback),
                                               std::move(adShowFailCallback));
    Replace(m_InterstitialAds, AdFormat::Interstitial, m_AdmobID_Intertitials);
}

void AdmobMediationController::RequestInterstitialAd() {
    spdlog::info("Request interstitial ads");
    Replace(m_InterstitialAds, AdFormat::Interstitial, m_AdmobID_Intertitials);
}

bool AdmobMediationController::IsInterstitialLoaded() { return IsLoaded(m_InterstitialAds); }

void AdmobMediationController::ShowInterstitialAd(Callback intersShowSuccessCallback) {
    m_InterstitialAdShowSuccessCallback = std::move(intersShowSuccessCallback);
    if (!IsInterstitialLoaded()) return;
    m_ShownInterstitial = m_InterstitialAds;
    // Network() needs no check here, because IsLoaded answers false when there is none.
    Network()->Show(m_InterstitialAds);
}

void AdmobMediationController::OnInterstitialReport(const AdReport& report) {
    if (report.adId == m_InterstitialAds && report.kind == Kind::Loaded) {
        Invoke(m_InterstitialAdLoadSuccessCallback);
        m_AdmobID_Intertitials.Refresh();
        spdlog::info("Load interstitial success");
    } else if (report.adId == m_InterstitialAds && report.kind == Kind::LoadFailed) {
        Invoke(m_InterstitialAdLoadFailCallback);
        // The manager only starts its retry pause in the callback above, so the id has moved on by
        // the time the next load reads it. With two ids, a failure at index 0 leads to index 1,
        // and a failure there wraps to 0; a success at index 1 also goes back to 0.
        m_AdmobID_Intertitials.ChangeID();
        spdlog::info("Load interstitial failed");
    } else if (report.adId == m_ShownInterstitial && report.kind == Kind::Hidden) {
        spdlog::info("Close interstital");
        Invoke(m_InterstitialAdCloseCallback);
        // The closed ad goes, not the one the close callback may have started loading.
        int shown = std::exchange(m_ShownInterstitial, 0);
        // If ad 7 was shown and the close callback loaded ad 8, the field holds 8 and is kept
        // while 7 is destroyed. If nothing new was loaded, the field still holds 7 and must be
        // cleared, or it would name a destroyed ad.
        if (m_InterstitialAds == shown) m_InterstitialAds = 0;
        Discard(shown);
        spdlog::info("EndClose");
    } else if (report.adId == m_ShownInterstitial && report.kind == Kind::DisplayFailed) {
        m_ShownInterstitial = 0; // this provider reports neither showing nor failing to the manager
    }
}

void AdmobMediationController::InitRewardVideoAd(Callback videoClosed, Callback videoLoadSuccess,
                                                 Callback videoLoadFailed, Callback videoStart) {
    AdsMediationController::InitRewardVideoAd(std::move(videoClosed), std::move(videoLoadSuccess),
                                              std::move(videoLoadFailed), std::move(videoStart));
    spdlog::info("Init Reward Video");
}

void AdmobMediationController::RequestRewardVideoAd() {
    const std::string id = m_AdmobID_RewardVideo.ID();
    spdlog::info("RewardedVideoAd ADMOB Reloaded ID {}", id);
    if (id.empty()) {
        Invoke(m_RewardedVideoLoadFailedCallback);
        m_AdmobID_RewardVideo.ChangeID();
    }
    // A video that is ready is kept; Replace would destroy it and start over.
    if (IsRewardVideoLoaded()) return;
    Replace(m_RewardVideoAds, AdFormat::Rewarded, m_AdmobID_RewardVideo);
}

bool AdmobMediationController::IsRewardVideoLoaded() { return IsLoaded(m_RewardVideoAds); }

void AdmobMediationController::ShowRewardVideoAd(Callback successCallback, Callback failedCallback) {
    AdsMediationController::ShowRewardVideoAd(std::move(successCallback), std::move(failedCallback));
    if (!IsRewardVideoLoaded()) return;
    spdlog::info("RewardedVideoAd ADMOB Show");
    // Cleared for each showing, or a reward earned in the previous video would count for this one
    // when it is hidden.
    m_IsWatchSuccess = false;
    m_ShownRewardVideo = m_RewardVideoAds;
    Network()->Show(m_RewardVideoAds);
}

void AdmobMediationController::OnRewardedReport(const AdReport& report) {
    // Loading results are matched against the held handle, while the reports further down are
    // matched against the one on screen.
    if (report.adId == m_RewardVideoAds && report.kind == Kind::Loaded) {
        spdlog::info("RewardedVideoAd ADMOB Load Success");
        Invoke(m_RewardedVideoLoadSuccessCallback);
        m_AdmobID_RewardVideo.Refresh();
        return;
    }
    if (report.adId == m_RewardVideoAds && report.kind == Kind::LoadFailed) {
        spdlog::info("RewardedVideoAd ADMOB Load Fail");
        Invoke(m_RewardedVideoLoadFailedCallback);
        m_AdmobID_RewardVideo.ChangeID();
        return;
    }
    // The second test matters because 0 means no ad: without it, a report with adId 0 would match
    // while nothing is on screen.
    if (report.adId != m_ShownRewardVideo || !m_ShownRewardVideo) return;
    switch (report.kind) {
    case Kind::Displayed:
        spdlog::info("RewardedVideoAd ADMOB Start");
        break;
    case Kind::DisplayFailed:
        spdlog::info("RewardedVideoAd ADMOB Show Fail {}", report.message);
        // Once this is cleared, Replace no longer spares the ad, so the next load can destroy it.
        m_ShownRewardVideo = 0;
        Invoke(m_RewardedVideoShowFailCallback);
        break;
    case Kind::RewardEarned:
        spdlog::info("RewardedVideoAd ADMOB Rewarded");
        m_IsWatchSuccess = true;
        // Handed over once, so a repeated report cannot pay twice.
        if (Platform() == DevicePlatform::Android)
            QueueNextFrame(std::exchange(m_RewardedVideoEarnSuccessCallback, nullptr));
        break;
    case Kind::Hidden: {
        // Android queues the reward as soon as it is earned; on an iPhone it waits until the video
        // is hidden, and m_IsWatchSuccess carries the fact from one report to the other. A video
        // closed early leaves the flag false, so only the close callback is queued.
        if (Platform() == DevicePlatform::IPhone && m_IsWatchSuccess)
            QueueNextFrame(std::exchange(m_RewardedVideoEarnSuccessCallback, nullptr));
        // Copied, not moved out, because the same close callback serves every later showing. It
        // runs a frame later, when the handles below are already cleared, so the manager's request
        // for the next video finds none loaded and starts a new load.
        QueueNextFrame(m_RewardedVideoCloseCallback);
        int shown = std::exchange(m_ShownRewardVideo, 0);
        if (m_RewardVideoAds == shown) m_RewardVideoAds = 0;
        Discard(shown);
        break;
    }
    default:
        break;
    }
}

void AdmobMediationController::InitBannerAds() { RequestBannerAds(); }

void AdmobMediationController::RequestBannerAds() {
    AdNetwork* network = Network();
    if (!network) return;
    // The old banner goes before the new load, so at most one banner object is held at a time.
    Discard(bannerView);
    bannerView = network->Load(AdFormat::Banner, m_AdmobID_Banner.ID());
}

void AdmobMediationController::OnBannerReport(const AdReport& report) {
    if (report.adId != bannerView) return;
    if (report.kind == Kind::Loaded) {
        spdlog::info("HandleAdLoaded event received");
        m_AdmobID_Banner.Refresh();
    } else if (report.kind == Kind::LoadFailed) {
        spdlog::info("HandleFailedToReceiveAd event received with message: {}", report.message);
        m_AdmobID_Banner.ChangeID();
    }
}

void AdmobMediationController::OnDestroy() {
    // Must come before the base call, which releases the network: after that, Discard could only
    // zero the handle and not destroy the ad.
    Discard(m_InterstitialAds);
    AdsMediationController::OnDestroy();
}

} // namespace game::SDK
