#pragma once
#include <filesystem>

namespace engine {
class GameObject;
}

namespace game::SDK {

struct ServiceLayerConfig {
    std::filesystem::path dataDir;            ///< holds ads.json
    std::filesystem::path profileDir;         ///< the player's folder: analytics log, remote values, ad settings
    std::filesystem::path adsSettingsFile{};  ///< the demonstration ads' settings; empty: the profile folder's
    std::filesystem::path remoteConfigFile{}; ///< the remote values; empty: the profile folder's
    bool autoplay = false;                    ///< ads are watched and closed by themselves
    bool adsOnGameTime = false;               ///< the demonstration ads count game time (a headless run)
};

/// Adds the long-lived services of the service layer to `services`, which carries the SDK event bus:
/// analytics and remote configuration, the social network, the demonstration ad service, both mediation
/// adapters, the ads manager and the app-open ads. Throws DataError when ads.json is broken.
void AddServiceLayer(engine::GameObject& services, const ServiceLayerConfig& config);

} // namespace game::SDK
