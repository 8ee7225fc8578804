/*
 * Forwards events and user properties to the shared analytics service and stops standard
 * exceptions here, so a failed report does not unwind into game code.
 */
#include "game/services/FirebaseAnalyticsManager.h"

#include <spdlog/spdlog.h>

namespace game::SDK {

void FirebaseAnalyticsManager::LogEvent(const std::string& eventName) { LogEvent(eventName, {}); }

void FirebaseAnalyticsManager::LogEvent(const std::string& eventName,
                                        const std::vector<AnalyticsParameter>& parameters) {
    // Fetching the instance sits inside the try as well, so a failure there ends in the log too.
    try {
        AnalyticsService::Instance().LogEvent(eventName, parameters);
    } catch (const std::exception& e) {
        spdlog::info("EX {}", e.what());
    }
}

void FirebaseAnalyticsManager::SetUserProperty(const std::string& propertyName, const std::string& property) {
    try {
        AnalyticsService::Instance().SetUserProperty(propertyName, property);
    } catch (const std::exception&) {
        // A property the service refuses is not worth disturbing anyone.
    }
}

} // namespace game::SDK
