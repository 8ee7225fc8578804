#pragma once
#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// How the notifications of one channel are presented (the phone's notification channel settings).
struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 3; ///< the scheduler's scale: 4 is high
    bool canBypassDnd = false;
    bool canShowBadge = false;
    bool enableLights = false;
    bool enableVibration = false;
    int lockScreenVisibility = 0; ///< 0 private
};

/// One local notification waiting for its time.
struct LocalNotification {
    int id = 0; ///< given by the scheduler
    std::string channelId;
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    std::chrono::system_clock::time_point fireTime;
};

/// Shows a notification that fell due. Must return at once (a slow desktop must not stall a frame).
class NotificationPresenter {
public:
    virtual ~NotificationPresenter() = default;
    virtual void Show(const LocalNotification& notification) = 0;
};

/// The local notification scheduler: channels and pending notifications, kept in a small JSON file so the
/// schedule outlives the run. Where a presenter exists (a desktop with a notification service), every
/// notification whose time has come is handed to it once and leaves the schedule, at start-up for those
/// that fell due while the game was closed and on `DeliverDue` while it runs. Without one the schedule
/// is only kept. A file that cannot be read starts an empty schedule, with one warning; a file that
/// cannot be written keeps the schedule in memory, with one warning per failing write. Never throws.
///
/// Main thread only.
class NotificationScheduler {
public:
    using UtcClock = std::function<std::chrono::system_clock::time_point()>;
    static constexpr const char* kFileName = "notifications.json";

    /// Reads the schedule of `file` and delivers what is due.
    NotificationScheduler(std::filesystem::path file, UtcClock now, NotificationPresenter* presenter);

    void RegisterChannel(const NotificationChannel& channel);
    /// Adds a notification (its id is set here) and stores the schedule; returns the id.
    int Schedule(LocalNotification notification);
    /// Cancels every pending notification.
    void CancelAll();
    /// Hands every notification whose time has come to the presenter (none without one).
    void DeliverDue();

    const std::vector<NotificationChannel>& Channels() const { return m_Channels; }
    /// Pending notifications, earliest first.
    const std::vector<LocalNotification>& Pending() const { return m_Pending; }
    const std::filesystem::path& file() const { return m_File; }

private:
    void Load();
    void Save();

    std::filesystem::path m_File;
    UtcClock m_Now;
    NotificationPresenter* m_Presenter;
    std::vector<NotificationChannel> m_Channels;
    std::vector<LocalNotification> m_Pending;
    int m_NextId = 1;
    bool m_SaveFailing = false; // one warning for a run of failed saves
};

/// UTC ISO 8601 text to the second ("2026-12-24T21:05:09Z") and back (nullopt for anything else).
std::string FormatUtc(std::chrono::system_clock::time_point time);
std::optional<std::chrono::system_clock::time_point> ParseUtc(std::string_view text);

} // namespace engine
