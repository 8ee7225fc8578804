/*
 * Holds one app-open ad ready and decides when it may appear. InitService subscribes to bus events
 * and network reports, then asks for the first ad; loading does not wait for permission, while
 * ShowAdIfAvailable needs IsAllowed, a loaded ad and enough time since the last one closed. Three
 * ids carry the state: m_Loading becomes m_Ad when its load succeeds, and ShowAds copies m_Ad to
 * m_Shown so that later reports can be matched. Closing or failing to display clears the ad and
 * requests the next.
 */
#include "game/ads/AppOpenAdsManager.h"

#include <spdlog/spdlog.h>

#include "engine/core/Ref.h"
#include "game/ads/FirebaseManager.h"
#include "game/ads/RemoteConfigKeys.h"
#include "game/util/EventBus.h"

namespace game::SDK {

namespace {
using Kind = AdReport::Kind;
const char* TrueFalse(bool b) { return b ? "True" : "False"; }
} // namespace

void AppOpenAdsManager::InitService() {
    m_IsDoneShowAdsFirstTime = false;
    m_UpdateRemoteConfigSuccess = false;
    m_IsActiveByOtherSource = true;
    EventManager::StartListening("UpdateRemoteConfigs", [this] { UpdateRemoteConfigs(); });
    EventManager::StartListening("ShowAdsFirstTime", [this] { ShowAdsFirstTime(); });
    EventManager::StartListening("DeactiveAOA", [this] {
        m_IsActiveByOtherSource = false;
        spdlog::info("============= Deactive AOA==============");
    });
    EventManager::StartListening("ActiveAOA", [this] {
        spdlog::info("============= Active AOA ==============");
        StartRoutine(ActivateNextFrame());
    });
    if (m_Network) {
        const engine::Ref<AppOpenAdsManager> self(this);
        // Reports are put on the next-frame queue instead of being handled inside the network's
        // call. The reference is looked up again when the queued action runs, so a report that is
        // still waiting when the manager goes away is dropped.
        m_Listener = m_Network->Subscribe([self](const AdReport& report) {
            if (report.format != AdFormat::AppOpen) return;
            EventManager::AddEventNextFrame([self, report] {
                if (AppOpenAdsManager* manager = self.Get()) manager->OnReport(report);
            });
        });
    }
    LoadAd();
}

void AppOpenAdsManager::OnDestroy() {
    if (m_Network && m_Listener) m_Network->Unsubscribe(m_Listener);
    m_Listener = 0;
    m_Network.reset();
}

double AppOpenAdsManager::SecondsSince(std::chrono::system_clock::time_point t) const {
    return std::chrono::duration<double>(m_UtcNow() - t).count();
}

// A default m_CloseAdsTime means no ad has closed yet, so the first ad has no gap to wait for.
// After that the gap must be exceeded: with 15 seconds, an ad is refused at exactly 15 and
// accepted at 15.1.
bool AppOpenAdsManager::IsAdAvailable() const {
    return m_Ad != 0 && (m_CloseAdsTime == std::chrono::system_clock::time_point{} ||
                         SecondsSince(m_CloseAdsTime) > m_AoaTimeBetweenStep);
}

void AppOpenAdsManager::UpdateRemoteConfigs() {
    spdlog::info("Update RemoteConfig");
    m_IsActiveByRemoteConfig = FirebaseManager::GetConfigValue(Keys::key_remote_aoa_active).BooleanValue();
    spdlog::info("AOA active = {}", TrueFalse(m_IsActiveByRemoteConfig));
    m_IsActiveShowAdsFirstTime =
        FirebaseManager::GetConfigValue(Keys::key_remote_aoa_show_first_time_active).BooleanValue();
    spdlog::info("AOA active show first time = {}", TrueFalse(m_IsActiveShowAdsFirstTime));
    m_AoaTimeBetweenStep = FirebaseManager::GetConfigSeconds(Keys::key_remote_aoa_time_between_step);
    spdlog::info("AOA Load time = {}", m_AoaTimeBetweenStep);
    m_AoaPauseTimeNeedToShowAds =
        FirebaseManager::GetConfigSeconds(Keys::key_remote_aoa_pause_time_need_to_show_ads);
    spdlog::info("AOA Pause time = {}", m_AoaPauseTimeNeedToShowAds);
    // Set last, once the four values are in place; FirstTime waits for an ad only while this is
    // true.
    m_UpdateRemoteConfigSuccess = true;
}

void AppOpenAdsManager::ShowAdsFirstTime() {
    if (!IsAllowed() || m_IsDoneShowAdsFirstTime || !m_IsActiveShowAdsFirstTime) return;
    spdlog::info("---------------------------------Show Ads Fisrt Time--------------------------");
    StartRoutine(FirstTime());
}

engine::Routine AppOpenAdsManager::FirstTime() {
    // An ad that never loads keeps waiting only until the loading screen ends the chance.
    while (!HasLoadedAd() && m_UpdateRemoteConfigSuccess && !m_IsDoneShowAdsFirstTime)
        co_await engine::WaitSeconds{0.5f};
    // The flag may have been set during the wait, so it is read again before showing.
    if (m_IsDoneShowAdsFirstTime) co_return;
    ShowAdIfAvailable();
    // The chance is spent even if ShowAdIfAvailable refused to show, so a later "ShowAdsFirstTime"
    // event does nothing.
    m_IsDoneShowAdsFirstTime = true;
    spdlog::info("Show App Open Ads First Time");
}

void AppOpenAdsManager::SetActiveByOtherSource(bool value, float time) {
    // Without this, an older pending change could land after a newer one: a true due in 2 seconds
    // would undo a false requested in the meantime with a shorter delay.
    StopRoutine(m_IgnoreShowAds);
    m_IgnoreShowAds = StartRoutine(ChangeActiveByOtherSource(value, time));
}

engine::Routine AppOpenAdsManager::ChangeActiveByOtherSource(bool value, float time) {
    co_await engine::WaitSeconds{time};
    m_IsActiveByOtherSource = value;
}

engine::Routine AppOpenAdsManager::ActivateNextFrame() {
    co_await engine::NextFrame{};
    SetActiveByOtherSource(true, 2);
}

void AppOpenAdsManager::LoadAd() {
    if (IsAdAvailable() || m_Loading) return;
    if (m_Network) m_Loading = m_Network->Load(AdFormat::AppOpen, AD_UNIT_ID);
}

void AppOpenAdsManager::ShowAdIfAvailable() {
    if (!IsAdAvailable() || m_IsShowingAd || !IsAllowed()) return;
    spdlog::info("Open Ads Success");
    ShowAds();
}

void AppOpenAdsManager::ShowAds() {
    if (!m_Network || !m_Ad) return;
    m_Shown = m_Ad;
    m_Network->Show(m_Ad);
}

void AppOpenAdsManager::OnReport(const AdReport& report) {
    if (report.adId == m_Loading && (report.kind == Kind::Loaded || report.kind == Kind::LoadFailed)) {
        m_Loading = 0;
        if (report.kind == Kind::LoadFailed) {
            spdlog::info("Failed to load the ad. (reason: {})", report.message);
            return;
        }
        spdlog::info("Load Ads Success");
        m_Ad = report.adId;
        m_StartAdsTime = m_UtcNow();
        return;
    }
    // Display reports count only for the ad last passed to Show. Once it has closed, m_Shown is 0
    // and later reports for that ad are ignored.
    if (report.adId != m_Shown) return;
    switch (report.kind) {
    case Kind::Displayed:
        spdlog::info("Displayed app open ad");
        m_IsShowingAd = true;
        break;
    case Kind::Hidden:
        spdlog::info("Closed app open ad");
        m_Ad = m_Shown = 0;
        m_IsShowingAd = false;
        m_CloseAdsTime = m_UtcNow();
        LoadAd();
        break;
    case Kind::DisplayFailed:
        spdlog::info("Failed to present the ad (reason: {})", report.message);
        // Cleared before LoadAd, because an id still in m_Ad can make IsAdAvailable true, and
        // LoadAd would then return without a request.
        m_Ad = m_Shown = 0;
        LoadAd();
        break;
    case Kind::ImpressionRecorded:
        spdlog::info("Recorded ad impression");
        break;
    case Kind::RevenuePaid:
        spdlog::info("Received paid event. (currency: USD, value: {}", report.revenue);
        break;
    default:
        break;
    }
}

// Time away must exceed the limit: with 15 seconds, coming back after 20 tries to show an ad and
// after exactly 15 does not.
void AppOpenAdsManager::OnApplicationPause(bool paused) {
    if (!IsAllowed()) return;
    if (paused) {
        m_StartPauseTime = m_UtcNow();
    } else if (SecondsSince(m_StartPauseTime) > m_AoaPauseTimeNeedToShowAds) {
        ShowAdIfAvailable();
    }
}

} // namespace game::SDK
