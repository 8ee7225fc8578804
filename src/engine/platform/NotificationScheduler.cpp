/*
 * Keeps channels and pending notifications in memory and writes the whole schedule out after each
 * change. m_Pending is kept sorted by fire time: Load sorts what it read, Schedule inserts in
 * place, and DeliverDue relies on this to take the due ones from the front. m_NextId is raised
 * above the loaded ids and grows with each new notification. The constructor loads, then delivers
 * at once; later deliveries happen only when DeliverDue is called.
 */
#include "engine/platform/NotificationScheduler.h"

#include <algorithm>
#include <cstdio>
#include <spdlog/spdlog.h>

#include "engine/platform/Json.h"

namespace engine {

namespace {

nlohmann::json ToJson(const NotificationChannel& c) {
    return {{"id", c.id},
            {"name", c.name},
            {"description", c.description},
            {"importance", c.importance},
            {"can_bypass_dnd", c.canBypassDnd},
            {"can_show_badge", c.canShowBadge},
            {"enable_lights", c.enableLights},
            {"enable_vibration", c.enableVibration},
            {"lock_screen_visibility", c.lockScreenVisibility}};
}

nlohmann::json ToJson(const LocalNotification& n) {
    // The fire time is stored to the whole second, so after a reload a notification may fall due
    // up to a second earlier.
    return {{"id", n.id},
            {"channel", n.channelId},
            {"title", n.title},
            {"text", n.text},
            {"small_icon", n.smallIcon},
            {"large_icon", n.largeIcon},
            {"fire_time", FormatUtc(n.fireTime)}};
}

// Throws nlohmann::json::exception or DataError when a member is missing or of the wrong kind.
NotificationChannel ChannelFrom(const nlohmann::json& j) {
    // The values fill the struct in its declaration order, so both must change together. at()
    // throws for a missing key: a member added here makes Load drop a file stored without it.
    return {j.at("id").get<std::string>(),
            j.at("name").get<std::string>(),
            j.at("description").get<std::string>(),
            j.at("importance").get<int>(),
            j.at("can_bypass_dnd").get<bool>(),
            j.at("can_show_badge").get<bool>(),
            j.at("enable_lights").get<bool>(),
            j.at("enable_vibration").get<bool>(),
            j.at("lock_screen_visibility").get<int>()};
}

LocalNotification NotificationFrom(const nlohmann::json& j, const std::string& file) {
    const auto fireTime = ParseUtc(j.at("fire_time").get<std::string>());
    if (!fireTime) throw DataError(file, 0, 0, "a fire_time is not a UTC time such as 2026-12-24T21:05:09Z");
    return {j.at("id").get<int>(),
            j.at("channel").get<std::string>(),
            j.at("title").get<std::string>(),
            j.at("text").get<std::string>(),
            j.at("small_icon").get<std::string>(),
            j.at("large_icon").get<std::string>(),
            *fireTime};
}

// Equal times compare as not earlier, which lets the sort and the insertion keep their order.
bool EarlierFire(const LocalNotification& a, const LocalNotification& b) { return a.fireTime < b.fireTime; }

} // namespace

std::string FormatUtc(std::chrono::system_clock::time_point time) {
    using namespace std::chrono;
    // floor rounds towards the past even before 1970: one second before the epoch gives 1969-12-31
    // and 23:59:59, not a negative clock.
    const auto secs = floor<seconds>(time);
    const auto day = floor<days>(secs);
    const year_month_day date{day};
    const hh_mm_ss clock{secs - day};
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02ld:%02ld:%02ldZ", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<long>(clock.hours().count()), static_cast<long>(clock.minutes().count()),
                  static_cast<long>(clock.seconds().count()));
    return text;
}

std::optional<std::chrono::system_clock::time_point> ParseUtc(std::string_view text) {
    using namespace std::chrono;
    int y, mo, d, h, mi, s, consumed = 0;
    const std::string copy(text);
    // %n is filled only once the Z has matched, and it is not counted in the 6. Without the Z
    // consumed stays 0; with text after the Z it is smaller than the size. Both are refused.
    if (std::sscanf(copy.c_str(), "%4d-%2d-%2dT%2d:%2d:%2dZ%n", &y, &mo, &d, &h, &mi, &s, &consumed) != 6 ||
        consumed != static_cast<int>(copy.size()))
        return std::nullopt;
    const year_month_day date{year{y}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(d)}};
    // The pattern lets 2026-02-30 through; date.ok() refuses it.
    if (!date.ok() || h > 23 || mi > 59 || s > 59 || h < 0 || mi < 0 || s < 0) return std::nullopt;
    return sys_days{date} + hours{h} + minutes{mi} + seconds{s};
}

NotificationScheduler::NotificationScheduler(std::filesystem::path file, UtcClock now, NotificationPresenter* presenter)
    : m_File(std::move(file)), m_Now(std::move(now)), m_Presenter(presenter) {
    Load();
    DeliverDue();
}

void NotificationScheduler::Load() {
    std::error_code error;
    if (!std::filesystem::exists(m_File, error)) return;
    try {
        const nlohmann::json j = ReadJsonFile(m_File);
        // Read into locals first, so that a fault in any entry leaves the members as they were
        // instead of half filled.
        std::vector<NotificationChannel> channels;
        std::vector<LocalNotification> pending;
        for (const auto& c : j.at("channels")) channels.push_back(ChannelFrom(c));
        for (const auto& n : j.at("pending")) pending.push_back(NotificationFrom(n, m_File.string()));
        const int nextId = j.at("next_id").get<int>();
        m_Channels = std::move(channels);
        m_Pending = std::move(pending);
        std::stable_sort(m_Pending.begin(), m_Pending.end(), EarlierFire);
        m_NextId = nextId;
        // Covers a stored next_id that is too low: 3 with a pending id of 7 becomes 8.
        for (const auto& n : m_Pending) m_NextId = std::max(m_NextId, n.id + 1);
    } catch (const DataError& e) {
        spdlog::warn("Notification schedule not read, starting empty: {}", e.what());
    } catch (const nlohmann::json::exception& e) {
        spdlog::warn("Notification schedule not read, starting empty: {}: {}", m_File.string(), e.what());
    }
}

void NotificationScheduler::Save() {
    nlohmann::json channels = nlohmann::json::array(), pending = nlohmann::json::array();
    for (const auto& c : m_Channels) channels.push_back(ToJson(c));
    for (const auto& n : m_Pending) pending.push_back(ToJson(n));
    try {
        std::filesystem::create_directories(m_File.parent_path());
        WriteJsonFile(m_File, {{"channels", channels}, {"pending", pending}, {"next_id", m_NextId}});
        m_SaveFailing = false;
    } catch (const std::exception& e) {
        // Warns on the first failure only; a save that works clears the flag, so a later failure
        // is told again.
        if (!m_SaveFailing) spdlog::warn("Notification schedule kept for this run only: {}", e.what());
        m_SaveFailing = true;
    }
}

void NotificationScheduler::RegisterChannel(const NotificationChannel& channel) {
    auto same = std::find_if(m_Channels.begin(), m_Channels.end(), [&](const auto& c) { return c.id == channel.id; });
    if (same != m_Channels.end())
        *same = channel;
    else
        m_Channels.push_back(channel);
    Save();
}

int NotificationScheduler::Schedule(LocalNotification notification) {
    notification.id = m_NextId++;
    // upper_bound lands behind equal times, so notifications for the same moment are shown in the
    // order they were scheduled.
    const auto later = std::upper_bound(m_Pending.begin(), m_Pending.end(), notification, EarlierFire);
    m_Pending.insert(later, std::move(notification));
    Save();
    // The notification was moved into the list, so its id is taken from the counter.
    return m_NextId - 1;
}

void NotificationScheduler::CancelAll() {
    m_Pending.clear();
    Save();
}

void NotificationScheduler::DeliverDue() {
    // The front is the earliest, so a call with nothing due ends here without writing the file.
    if (!m_Presenter || m_Pending.empty() || m_Pending.front().fireTime > m_Now()) return;
    const auto now = m_Now();
    const auto due = std::find_if(m_Pending.begin(), m_Pending.end(), [&](const auto& n) { return n.fireTime > now; });
    // Show must not call back into Schedule or CancelAll: both change m_Pending while this loop
    // holds iterators into it.
    for (auto it = m_Pending.begin(); it != due; ++it) m_Presenter->Show(*it);
    m_Pending.erase(m_Pending.begin(), due);
    Save();
}

} // namespace engine
