#pragma once
// The names of the stored preferences (the list with each value's form is docs/stored-keys.md).

#include <string_view>

namespace game {

struct Keys {
    static constexpr std::string_view key_player_ingame_data = "key_player_ingame_data";
    static constexpr std::string_view key_player_total_played_game = "key_player_total_played_game";
    static constexpr std::string_view key_start_fish = "key_start_fish";
    static constexpr std::string_view key_start_weapon = "key_start_weapon";
    static constexpr std::string_view key_skull_count = "key_skull_count";
    static constexpr std::string_view key_current_level = "key_current_level";
    static constexpr std::string_view key_is_music_on = "key_is_music_on";
    static constexpr std::string_view key_is_sound_on = "key_is_sound_on";
    static constexpr std::string_view key_is_haptic_on = "key_is_haptic_on";
    static constexpr std::string_view key_is_first_time_open = "key_is_first_time_open";
    static constexpr std::string_view key_controls_hint_shown = "key_controls_hint_shown";
    static constexpr std::string_view key_daily_quest = "key_d_q";
    static constexpr std::string_view key_daily_quest_accept_time = "key_d_q_t";
    static constexpr std::string_view key_fish_collector = "key_f_c_t";
    static constexpr std::string_view key_weapon_collector = "key_w_c_t";
    static constexpr std::string_view key_bounty_box = "key_b_b";
    static constexpr std::string_view key_ads_watch_count_ = "key_ads_watch_count_";
    static constexpr std::string_view key_language = "key_language";
    static constexpr std::string_view key_bounty_quest = "key_bounty_quest";

    static constexpr std::string_view key_preads_gold = "key_arf_c";
    static constexpr std::string_view key_preads_gem = "key_arf_g";
    static constexpr std::string_view key_preads_fish_card = "key_arf_fc";
    static constexpr std::string_view key_preads_weapon_card = "key_arf_wc";
    static constexpr std::string_view key_ads_box = "key_ads_box";

    /// Version of the stored forms, written on first start, so that a later version knows what to migrate.
    static constexpr std::string_view key_schema_version = "key_schema_version";
    static constexpr int kSchemaVersion = 1;
    /// Appended to a key to name the backup of a stored value that could not be read.
    static constexpr std::string_view kDamagedSuffix = ".damaged";
};

} // namespace game
