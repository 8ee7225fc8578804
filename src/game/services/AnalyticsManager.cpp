/*
 * Turns moments of play and advertising into events with fixed names and sends them through one
 * helper, Log. The tracking functions are static, so callers need no instance and no check of
 * their own: without one, the event is lost silently.
 */
#include "game/services/AnalyticsManager.h"

namespace game::SDK {

namespace {
void Log(const std::string& name, const std::vector<AnalyticsParameter>& parameters = {}) {
    // Events are dropped until the analytics service is ready, and so before it exists.
    if (!AnalyticsManager::Exists()) return;
    // Calling an empty std::function would throw std::bad_function_call, so an unset m_Send is
    // tested for first.
    if (const AnalyticsManager::Send& send = AnalyticsManager::Instance().m_Send) send(name, parameters);
}
} // namespace

// The cast names the integer alternative of the parameter's variant exactly.
void AnalyticsManager::TrackAdsStartGame(int totalGame) { Log("ana_startgame", {{"total", std::int64_t{totalGame}}}); }
void AnalyticsManager::TrackAdsInterstitial_LoadedSuccess() { Log("ad_inter_load"); }
void AnalyticsManager::TrackAdsInterstitial_ShowSuccess() { Log("ad_inter_show"); }
void AnalyticsManager::TrackAdsInterstitial_ShowFail() { Log("ad_inter_fail"); }
void AnalyticsManager::TrackAdsInterstitial_ClickOnButton() { Log("ad_inter_click"); }
void AnalyticsManager::TrackAdsReward_LoadSuccess() { Log("ads_reward_loadsuccess"); }
void AnalyticsManager::TrackAdsReward_StartShow() { Log("ads_reward_show"); }
void AnalyticsManager::TrackAdsReward_ShowFail() { Log("ads_reward_fail"); }
void AnalyticsManager::TrackAdsReward_ShowCompleted(const std::string& placement) {
    Log("ads_reward_complete", {{"placement", placement}});
}

} // namespace game::SDK
