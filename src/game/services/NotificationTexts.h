#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "engine/platform/NotificationScheduler.h"

namespace game::SDK {

/// The come-back notifications as authored in data/notifications.json: title, icons, the settings every
/// day's channel gets, and the messages drawn from.
struct NotificationTexts {
    std::string m_Title;
    std::string m_SmallIcon;
    std::string m_LargeIcon;
    engine::NotificationChannel m_Channel; ///< id and name are set per day
    std::vector<std::string> m_Messages;

    /// Throws engine::DataError at the faulty value (an empty message list among them).
    static NotificationTexts Load(const std::filesystem::path& file);
};

} // namespace game::SDK
