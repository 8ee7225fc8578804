#pragma once
#include <filesystem>
#include <functional>
#include <memory>

namespace engine {
class GameObject;
class NotificationPresenter;
} // namespace engine

namespace game::SDK {

/// Where the long-lived services read and keep their files.
struct ServicesConfig {
    std::filesystem::path dataDir;           ///< the tables (data/, with ads.json)
    std::filesystem::path preferencesFile{}; ///< the player's stored profile; empty: no profile (tools, tests)
    /// The player's folder for the service layer (ads, analytics, remote values, notifications); empty: none.
    std::filesystem::path profileDir{};
    std::filesystem::path adsSettingsFile{};  ///< the demonstration ads' settings; empty: the profile folder's
    std::filesystem::path remoteConfigFile{}; ///< the remote values; empty: the profile folder's
    bool adsAutoplay = false;                 ///< ads are watched and closed by themselves
    /// Shows due come-back notifications on the platform (the desktop's service, the browser's); empty: none.
    std::function<std::unique_ptr<engine::NotificationPresenter>()> notifier{};
    bool adsOnGameTime = false;               ///< the demonstration ads count game time (a headless run)
};

/// The long-lived services on one "Services" object in the current scene, kept across scene loads: the
/// Manager (which owns the preference store), the event buses, the game data, the profile, the service
/// layer (ads, remote values, analytics) and the notifications. Throws engine::DataError on a broken table.
engine::GameObject& AddServices(const ServicesConfig& config);

} // namespace game::SDK
