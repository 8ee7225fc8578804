/*
 * Drives one mediation network's interstitial, rewarded and banner ads and turns its reports into
 * game callbacks. Start initialises the network, whose Initialized report makes AdsManager update
 * its mediation. The Init methods start listening for their format and request an ad, the
 * interstitial and rewarded ones after handing their callbacks to the base class. OnReport sorts
 * incoming reports by kind and format and passes them to the matching handler. The stored ad ids
 * tie load results to the latest request.
 */
#include "game/ads/MaxMediationController.h"

#include <spdlog/spdlog.h>

#include "game/ads/AdsManager.h"
#include "game/services/AnalyticsService.h"

namespace game::SDK {

namespace {
using Kind = AdReport::Kind;

// These texts go out as the ad_format value in the revenue events, so changing one changes the
// reported data.
const char* FormatName(AdFormat format) {
    switch (format) {
    case AdFormat::Interstitial:
        return "INTER";
    case AdFormat::Rewarded:
        return "REWARDED";
    case AdFormat::Banner:
        return "BANNER";
    case AdFormat::AppOpen:
        return "APPOPEN";
    }
    return "";
}
} // namespace

void MaxMediationController::Start() {
    m_ApplicationKey = m_Settings.m_MaxSdkKey;
    if (AdNetwork* network = Network()) network->Initialize();
}

void MaxMediationController::OnReport(const AdReport& report) {
    if (report.kind == Kind::Initialized) {
        spdlog::info("MAX SDK Initialized");
        AdsManager::Instance().UpdateAdsMediation();
        return;
    }
    // Revenue is dealt with before the format handlers, which ignore this kind, so payments for
    // the listened formats meet in one place.
    if (report.kind == Kind::RevenuePaid) {
        const bool listened = report.format == AdFormat::Interstitial ? m_ListensInterstitial
                              : report.format == AdFormat::Rewarded   ? m_ListensRewarded
                                                                      : m_ListensBanner;
        if (listened) OnRevenuePaid(report);
        return;
    }
    if (report.format == AdFormat::Interstitial && m_ListensInterstitial) OnInterstitialReport(report);
    if (report.format == AdFormat::Rewarded && m_ListensRewarded) OnRewardedReport(report);
    if (report.format == AdFormat::Banner && m_ListensBanner && report.kind == Kind::Loaded &&
        report.adId == bannerView)
        ShowBannerAds();
}

void MaxMediationController::InitInterstitialAd(Callback adClosedCallback, Callback adLoadSuccessCallback,
                                                Callback adLoadFailedCallback, Callback adShowSuccessCallback,
                                                Callback adShowFailCallback) {
    AdsMediationController::InitInterstitialAd(std::move(adClosedCallback), std::move(adLoadSuccessCallback),
                                               std::move(adLoadFailedCallback), std::move(adShowSuccessCallback),
                                               std::move(adShowFailCallback));
    // The flag goes up before the request, because OnReport drops reports of a format that is not
    // listened to, and a quick answer would be lost.
    m_ListensInterstitial = true;
    RequestInterstitialAd();
}

void MaxMediationController::RequestInterstitialAd() {
    spdlog::info("Request MAX Interstitial");
    // The new id replaces the old one at once. If ad 4 is followed by ad 5, a late Loaded or
    // LoadFailed for 4 no longer matches in OnInterstitialReport and is dropped.
    if (AdNetwork* network = Network())
        m_InterstitialAds = network->Load(AdFormat::Interstitial, InterstitialAdUnitID());
}

// Asks about the latest requested ad, so after a fresh request the answer depends on the new ad
// even if the previous one had loaded.
bool MaxMediationController::IsInterstitialLoaded() { return IsLoaded(m_InterstitialAds); }

void MaxMediationController::ShowInterstitialAd(Callback intersShowSuccessCallback) {
    // Stored before Show, since the Displayed report runs whichever callback is held then; it
    // stays for later shows until replaced.
    m_InterstitialAdShowSuccessCallback = std::move(intersShowSuccessCallback);
    spdlog::info("Show MAX Interstitial");
    if (AdNetwork* network = Network()) network->Show(m_InterstitialAds);
}

void MaxMediationController::OnInterstitialReport(const AdReport& report) {
    // Checked for load results alone. Display and close reports pass whatever their id, so the
    // close callback still runs when a new ad was requested while the old one was on screen.
    const bool current = report.adId == m_InterstitialAds;
    switch (report.kind) {
    case Kind::Loaded:
        if (!current) return;
        spdlog::info("Load MAX Interstitial Success");
        Invoke(m_InterstitialAdLoadSuccessCallback);
        break;
    case Kind::LoadFailed:
        if (!current) return;
        spdlog::info("Load MAX Interstitial Fail");
        Invoke(m_InterstitialAdLoadFailCallback);
        break;
    case Kind::DisplayFailed:
        spdlog::info("MAX Interstitial failed to display: {} {}", report.errorCode, report.message);
        Invoke(m_InterstitialAdShowFailCallback);
        break;
    case Kind::Hidden:
        spdlog::info("Interstitial dismissed");
        Invoke(m_InterstitialAdCloseCallback);
        break;
    case Kind::Displayed:
        Invoke(m_InterstitialAdShowSuccessCallback);
        break;
    default:
        break;
    }
}

void MaxMediationController::InitRewardVideoAd(Callback videoClosed, Callback videoLoadSuccess,
                                               Callback videoLoadFailed, Callback videoStart) {
    AdsMediationController::InitRewardVideoAd(std::move(videoClosed), std::move(videoLoadSuccess),
                                              std::move(videoLoadFailed), std::move(videoStart));
    spdlog::info("Init MAX RewardedVideoAd");
    m_ListensRewarded = true;
    RequestRewardVideoAd();
}

void MaxMediationController::RequestRewardVideoAd() {
    spdlog::info("Request MAX RewardedVideoAd");
    if (AdNetwork* network = Network()) m_RewardVideoAds = network->Load(AdFormat::Rewarded, RewardAdUnitID());
}

bool MaxMediationController::IsRewardVideoLoaded() { return IsLoaded(m_RewardVideoAds); }

void MaxMediationController::ShowRewardVideoAd(Callback successCallback, Callback failedCallback) {
    AdsMediationController::ShowRewardVideoAd(std::move(successCallback), std::move(failedCallback));
    // Reset for the new video; a true left from the last one would let Hidden grant a reward for a
    // video closed early.
    m_IsWatchSuccess = false;
    if (AdNetwork* network = Network()) network->Show(m_RewardVideoAds);
}

void MaxMediationController::OnRewardedReport(const AdReport& report) {
    const bool current = report.adId == m_RewardVideoAds;
    switch (report.kind) {
    case Kind::Displayed:
        Invoke(m_RewardedVideoShowStartCallback);
        break;
    case Kind::DisplayFailed:
        // A failure to show counts as a failed load.
        spdlog::info("MAX RewardedVideoAd failed to display: {} {}", report.errorCode, report.message);
        Invoke(m_RewardedVideoLoadFailedCallback);
        break;
    case Kind::Loaded:
        if (!current) return;
        spdlog::info("RewardedVideoAd MAX Loaded Success");
        Invoke(m_RewardedVideoLoadSuccessCallback);
        break;
    case Kind::LoadFailed:
        if (!current) return;
        spdlog::info("RewardedVideoAd MAX Loaded Fail");
        Invoke(m_RewardedVideoLoadFailedCallback);
        break;
    case Kind::RewardEarned:
        m_IsWatchSuccess = true;
        if (m_RewardedVideoEarnSuccessCallback) {
            spdlog::info("Watch video Success Callback!");
            // The callback is moved out before it runs, so a second reward report or the later
            // Hidden finds it empty and grants nothing more. It also means that a callback which
            // starts another video can store a new one without it being wiped afterwards.
            Callback earned = std::exchange(m_RewardedVideoEarnSuccessCallback, nullptr);
            if (Platform() == DevicePlatform::Android)
                earned();
            else
                QueueNextFrame(std::move(earned));
        }
        break;
    case Kind::Hidden:
        // The reward is granted once: at the reward report, or at the latest when the video closes.
        if (m_RewardedVideoEarnSuccessCallback && m_IsWatchSuccess)
            QueueNextFrame(std::exchange(m_RewardedVideoEarnSuccessCallback, nullptr));
        // Runs within the report, so a reward queued just above comes after the close callback.
        Invoke(m_RewardedVideoCloseCallback);
        break;
    default:
        break;
    }
}

void MaxMediationController::InitBannerAds() {
    spdlog::info("Banner MAX Init");
    m_ListensBanner = true;
    // The id kept in bannerView lets OnReport react to this banner's Loaded report alone; a second
    // call replaces it.
    if (AdNetwork* network = Network()) bannerView = network->Load(AdFormat::Banner, BannerAdUnitID());
}

void MaxMediationController::ShowBannerAds() {
    // The demonstration service draws no banners; nothing in the game sets one up.
}

void MaxMediationController::OnRevenuePaid(const AdReport& report) {
    if (!AnalyticsService::Exists()) return; // a device without the analytics service
    AnalyticsService& analytics = AnalyticsService::Instance();
    // One parameter list serves both events, so they carry identical data. Revenue is passed on as
    // reported and labelled USD without conversion.
    const std::vector<AnalyticsParameter> parameters{
        {"ad_platform", std::string("MAX")}, {"ad_source", report.network},
        {"ad_unit_name", report.unitId},     {"ad_format", std::string(FormatName(report.format))},
        {"value", report.revenue},           {"currency", std::string("USD")}};
    analytics.LogEvent("ad_impression", parameters);
    analytics.LogEvent("ad_impression_abi", parameters);
}

} // namespace game::SDK
