#pragma once
#include <functional>
#include <string>
#include <vector>

#include "game/services/AnalyticsService.h"
#include "game/util/ServiceSingleton.h"

namespace game::SDK {

/// Names the game's analytics events. Each call sends one event through m_Send, which the composition root
/// points at FirebaseManager; that drops it until the analytics service is ready (nothing is queued).
class AnalyticsManager : public ServiceSingleton<AnalyticsManager> {
public:
    using Send = std::function<void(const std::string& name, const std::vector<AnalyticsParameter>& parameters)>;
    Send m_Send;

    /// "ana_startgame" with "total": games played, this one included.
    static void TrackAdsStartGame(int totalGame);
    static void TrackAdsInterstitial_LoadedSuccess();
    static void TrackAdsInterstitial_ShowSuccess();
    static void TrackAdsInterstitial_ShowFail();
    static void TrackAdsInterstitial_ClickOnButton();
    static void TrackAdsReward_LoadSuccess();
    static void TrackAdsReward_StartShow();
    static void TrackAdsReward_ShowFail();
    /// "ads_reward_complete" with "placement": the placement the caller asked the video for.
    static void TrackAdsReward_ShowCompleted(const std::string& placement);
};

} // namespace game::SDK
