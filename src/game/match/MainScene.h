#pragma once
#include <filesystem>

namespace engine {
class PreferenceStore;
}

namespace game {

struct MainSceneConfig {
    std::filesystem::path dataDir; ///< the tables (data/)
    engine::PreferenceStore* preferences = nullptr;
    bool autoplay = false;      ///< the player's fish is steered by the bot brain
    int matches = 0;            ///< matches to play before the run may end; 0 = for ever
    bool developerMode = false; ///< the developer keys work
    /// The player's folder for the service layer (ads, analytics, remote values); empty: no service layer.
    std::filesystem::path profileDir{};
    std::filesystem::path adsSettingsFile{};  ///< empty: the profile folder's
    std::filesystem::path remoteConfigFile{}; ///< empty: the profile folder's
    bool randomLoadout = false; ///< autoplay: each match draws the player's fish and weapon at random
    bool desktopNotifications = false; ///< due come-back notifications go to the desktop's service
};

/// Builds the game's world in the current scene: the long-lived services, the templates, the camera
/// with the arena background, and the match controllers. Throws engine::DataError on a broken table.
void BuildMainScene(const MainSceneConfig& config);

} // namespace game
