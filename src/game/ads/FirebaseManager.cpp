/*
 * Runs the start-up chain for analytics and remote values, and holds back analytics calls until it
 * is done. Init checks the dependencies, OnDependencies starts the fetch, and OnFetchSuccess
 * raises the two bus events one frame apart. The service's answers pass through the next-frame
 * queue and look the manager up again through a Ref, so an answer for a destroyed manager is
 * ignored. If the dependencies are missing, the chain stops: neither event is raised and
 * m_FirebaseInitialized stays false.
 */
#include "game/ads/FirebaseManager.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "engine/core/Ref.h"
#include "game/services/AnalyticsService.h"
#include "game/util/EventBus.h"

namespace game::SDK {

double FirebaseManager::GetConfigSeconds(const std::string& key) {
    constexpr double kDay = 86400;
    const double value = GetConfigValue(key).DoubleValue();
    // For example, -5 becomes 0 and 100000 becomes 86400, both with a warning; an unreadable value
    // arrives as 0 and passes silently.
    const double kept = std::clamp(value, 0.0, kDay);
    if (kept != value) spdlog::warn("Remote value {} = {} is outside 0..{} seconds; {} is used", key, value, kDay, kept);
    return kept;
}

void FirebaseManager::Init() {
    m_FirebaseAnalyticsManager = std::make_unique<FirebaseAnalyticsManager>();
    m_FirebaseRemoteConfigManager = std::make_unique<FirebaseRemoteConfigManager>();
    spdlog::info("Start Config");
    // A device without the service answers as one whose dependencies are missing.
    if (!AnalyticsService::Exists()) {
        OnDependencies(false, "no analytics service");
        return;
    }
    const engine::Ref<FirebaseManager> self(this);
    AnalyticsService::Instance().CheckDependenciesAsync([self](bool available, const std::string& status) {
        EventManager::AddEventNextFrame([self, available, status] {
            if (FirebaseManager* manager = self.Get()) manager->OnDependencies(available, status);
        });
    });
}

void FirebaseManager::OnDependencies(bool available, const std::string& status) {
    if (!available) {
        spdlog::error("Could not resolve all analytics and remote configuration dependencies: {}", status);
        return;
    }
    const engine::Ref<FirebaseManager> self(this);
    FirebaseRemoteConfigManager::InitializeRemoteConfig([self] {
        EventManager::AddEventNextFrame([self] {
            if (FirebaseManager* manager = self.Get()) {
                // Set before the events go out, so analytics logged by a listener while it handles
                // them is not dropped.
                manager->m_FirebaseInitialized = true;
                manager->OnFetchSuccess();
            }
        });
    });
}

void FirebaseManager::OnFetchSuccess() {
    spdlog::info("Fetch Success");
    spdlog::info("---------------------Update All RemoteConfigs----------------------");
    EventManager::TriggerEvent("UpdateRemoteConfigs");
    // A routine, not the bus's queue: what is queued while the queue runs would run in this same frame.
    StartRoutine(ShowAdsFirstTimeNextFrame());
}

// The frame in between lets listeners of "UpdateRemoteConfigs" store the new values before
// "ShowAdsFirstTime" makes them act on those values.
engine::Routine FirebaseManager::ShowAdsFirstTimeNextFrame() {
    co_await engine::NextFrame{};
    EventManager::TriggerEvent("ShowAdsFirstTime");
}

void FirebaseManager::LogFirebaseEvent(const std::string& name) { LogFirebaseEvent(name, {}); }

// The other two overloads end here, so this one check covers them; events sent before readiness
// are lost, not queued.
void FirebaseManager::LogFirebaseEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
    if (m_FirebaseInitialized) m_FirebaseAnalyticsManager->LogEvent(name, parameters);
}

void FirebaseManager::LogFirebaseEvent(const std::string& name, const std::string& parameterName, double value) {
    LogFirebaseEvent(name, {{parameterName, value}});
}

void FirebaseManager::SetUserProperty(const std::string& name, const std::string& value) {
    if (m_FirebaseInitialized) m_FirebaseAnalyticsManager->SetUserProperty(name, value);
}

} // namespace game::SDK
