#pragma once
#include <functional>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "game/ads/ConfigValue.h"

namespace game::SDK {

/// The remote configuration half of the analytics and remote-configuration service.
class FirebaseRemoteConfigManager {
public:
    /// The five keys with their built-in values (booleans as booleans, numbers as integers).
    static std::map<std::string, nlohmann::json> DefaultConfigs();
    /// Installs the defaults, then fetches and activates the remote values; `done` runs on the service's
    /// thread when both have finished, whether the fetch succeeded or not.
    static void InitializeRemoteConfig(std::function<void()> done);
    /// The service's value for `key`; the built-in one while there is no service.
    static ConfigValue GetValues(const std::string& key);
};

} // namespace game::SDK
