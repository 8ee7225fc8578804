#pragma once
#include <string>
#include <vector>

#include "game/services/AnalyticsService.h"

namespace game::SDK {

/// Wraps the analytics service's calls and shields the game from its exceptions.
class FirebaseAnalyticsManager {
public:
    void LogEvent(const std::string& eventName);
    void LogEvent(const std::string& eventName, const std::vector<AnalyticsParameter>& parameters);
    void SetUserProperty(const std::string& propertyName, const std::string& property);
};

} // namespace game::SDK
