/*
 * Spells the keys of the remote settings once, as compile-time constants. RemoteConfigService
 * looks a key up by exact match, so each string must equal the member name in the JSON object.
 */
#pragma once

namespace game::SDK {

/// The remotely configured advertisement settings.
struct Keys {
    static constexpr const char* key_remote_aoa_active = "remote_aoa_active";
    static constexpr const char* key_remote_aoa_time_between_step = "remote_aoa_time_between_step";
    static constexpr const char* key_remote_aoa_show_first_time_active = "remote_aoa_show_first_time_active";
    static constexpr const char* key_remote_aoa_pause_time_need_to_show_ads = "remote_aoa_pause_time_need_to_show_ads";
    static constexpr const char* key_remote_inter_load_time = "remote_inter_load_time";
};

} // namespace game::SDK
