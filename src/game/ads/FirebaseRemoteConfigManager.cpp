/*
 * Supplies remote configuration values from the service when there is one and from a built-in
 * table otherwise, so callers read both the same way.
 */
#include "game/ads/FirebaseRemoteConfigManager.h"

#include "game/ads/RemoteConfigKeys.h"
#include "game/ads/RemoteConfigService.h"

namespace game::SDK {

std::map<std::string, nlohmann::json> FirebaseRemoteConfigManager::DefaultConfigs() {
    return {{Keys::key_remote_aoa_active, false},
            {Keys::key_remote_aoa_time_between_step, 15},
            {Keys::key_remote_aoa_show_first_time_active, false},
            {Keys::key_remote_aoa_pause_time_need_to_show_ads, 15},
            {Keys::key_remote_inter_load_time, 60}};
}

void FirebaseRemoteConfigManager::InitializeRemoteConfig(std::function<void()> done) {
    // Without the service the built-in values hold, and the fetch is over at once.
    if (!RemoteConfigService::Exists()) {
        // Runs inside this call on the caller's thread, unlike the service path, so callers must
        // cope with both.
        if (done) done();
        return;
    }
    RemoteConfigService& service = RemoteConfigService::Instance();
    service.SetDefaults(DefaultConfigs());
    // The success flag is ignored: a failed fetch still lets start-up go on.
    service.FetchAndActivateAsync([done = std::move(done)](bool) {
        if (done) done();
    });
}

ConfigValue FirebaseRemoteConfigManager::GetValues(const std::string& key) {
    if (RemoteConfigService::Exists()) return RemoteConfigService::Instance().GetValue(key);
    const auto defaults = DefaultConfigs();
    const auto it = defaults.find(key);
    // An unknown key gives a null value, which reads as false, 0 or an empty text.
    return it == defaults.end() ? ConfigValue() : ConfigValue(it->second);
}

} // namespace game::SDK
