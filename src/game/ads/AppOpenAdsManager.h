#pragma once
#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/ads/AdNetwork.h"
#include "game/util/ServiceSingleton.h"

namespace game::SDK {

/// Keeps one app-open advertisement loaded from the second provider's network (handed over at creation)
/// and shows it when the game comes back from the background (after long enough away), and optionally once
/// while the game first loads. Off until the remote values have been read, and then as "remote_aoa_active"
/// says.
class AppOpenAdsManager : public ServiceSingleton<AppOpenAdsManager> {
public:
    using UtcClock = std::function<std::chrono::system_clock::time_point()>;

    AppOpenAdsManager(std::string adUnitId, bool activeByInspector, std::shared_ptr<AdNetwork> network)
        : AD_UNIT_ID(std::move(adUnitId)), m_IsActiveByInspector(activeByInspector), m_Network(std::move(network)) {}

    std::string AD_UNIT_ID;     ///< a setting
    bool m_IsActiveByInspector; ///< master switch (a setting)
    bool m_UpdateRemoteConfigSuccess = false;
    bool m_IsShowingAd = false;
    bool m_IsDoneShowAdsFirstTime = false; ///< the first-load chance is over (set when the game has loaded)
    std::chrono::system_clock::time_point m_StartAdsTime{};
    std::chrono::system_clock::time_point m_CloseAdsTime{}; ///< the earliest time until an ad has closed
    std::chrono::system_clock::time_point m_StartPauseTime{};
    bool m_IsActiveShowAdsFirstTime = true;
    bool m_IsActiveByRemoteConfig = false;
    double m_AoaTimeBetweenStep = 15;
    double m_AoaPauseTimeNeedToShowAds = 15;
    bool m_IsActiveByOtherSource = true;

    /// Where "now" (UTC) comes from; tests set their own.
    UtcClock m_UtcNow = [] { return std::chrono::system_clock::now(); };

    bool IsAdAvailable() const;
    bool IsAllowed() const { return m_IsActiveByRemoteConfig && m_IsActiveByInspector && m_IsActiveByOtherSource; }
    bool HasLoadedAd() const { return m_Ad != 0; }

    void LoadAd();
    void ShowAdIfAvailable();
    void ShowAds();
    void ShowAdsFirstTime();
    void UpdateRemoteConfigs();
    /// After `time` seconds, m_IsActiveByOtherSource = value (a pending change is dropped).
    void SetActiveByOtherSource(bool value, float time);
    /// The app's pause (true) and resume (false) notifications, sent by the engine when the app goes to
    /// the background and comes back.
    void OnApplicationPause(bool paused) override;

protected:
    void InitService() override;
    void OnDestroy() override;

private:
    void OnReport(const AdReport& report);
    engine::Routine FirstTime();
    engine::Routine ChangeActiveByOtherSource(bool value, float time);
    engine::Routine ActivateNextFrame();
    double SecondsSince(std::chrono::system_clock::time_point t) const;

    int m_Ad = 0;      // the loaded ad (0: none); on screen while m_IsShowingAd
    int m_Loading = 0; // the ad being loaded
    int m_Shown = 0;   // the ad asked to show
    std::shared_ptr<AdNetwork> m_Network; // none: nothing loads
    int m_Listener = 0;
    engine::RoutineHandle m_IgnoreShowAds;
};

} // namespace game::SDK
