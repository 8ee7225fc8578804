#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "game/ads/ConfigValue.h"
#include "game/ads/FirebaseRemoteConfigManager.h"
#include "game/services/FirebaseAnalyticsManager.h"
#include "game/util/ServiceSingleton.h"

namespace game::SDK {

/// Starts the analytics and remote-configuration service at launch, installs the default remote values,
/// fetches them once, and then raises "UpdateRemoteConfigs" (and one frame later "ShowAdsFirstTime") on
/// the service layer's bus. Until that sequence has finished every analytics event is dropped.
/// The service's completions come from its threads through the next-frame queue, so the events are raised
/// on the main thread.
class FirebaseManager : public ServiceSingleton<FirebaseManager> {
public:
    bool m_FirebaseInitialized = false;
    std::unique_ptr<FirebaseAnalyticsManager> m_FirebaseAnalyticsManager;
    std::unique_ptr<FirebaseRemoteConfigManager> m_FirebaseRemoteConfigManager;

    bool IsFirebaseReady() const { return m_FirebaseInitialized; }
    /// The current remote value for `key` (built-in values until a fetch has been activated).
    static ConfigValue GetConfigValue(const std::string& key) { return FirebaseRemoteConfigManager::GetValues(key); }
    /// The remote value for `key` as a time in seconds, brought into 0 to a day (one log line when it was not).
    static double GetConfigSeconds(const std::string& key);

    // Forwarded to analytics only once ready; dropped silently before.
    void LogFirebaseEvent(const std::string& name);
    void LogFirebaseEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters);
    void LogFirebaseEvent(const std::string& name, const std::string& parameterName, double value);
    void SetUserProperty(const std::string& name, const std::string& value);

protected:
    void InitService() override { Init(); }

private:
    void Init();
    void OnDependencies(bool available, const std::string& status);
    void OnFetchSuccess();
    engine::Routine ShowAdsFirstTimeNextFrame();
};

} // namespace game::SDK
