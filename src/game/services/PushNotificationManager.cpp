/*
 * Replaces the pending notifications at start-up and then delivers them as they fall due.
 * InitService creates the scheduler, registers one channel per day and fills the schedule; Update
 * afterwards polls for due entries. The registering, scheduling and clearing methods use the
 * scheduler without a null check, so they may run only once InitService has created it. Channels
 * and notifications meet through the same "day-N" ids.
 */
#include "game/services/PushNotificationManager.h"

#include <ctime>
#include <spdlog/spdlog.h>

#include "engine/platform/DateTimeText.h"
#include "engine/platform/Random.h"

namespace game::SDK {

namespace {
// The player reads the schedule in local time.
std::string LocalText(std::chrono::system_clock::time_point time) {
    using namespace std::chrono;
    const std::time_t t = system_clock::to_time_t(time);
    std::tm local{};
    localtime_r(&t, &local);
    // The C calendar counts years from 1900 and months from 0, so 5 March 2024 arrives as 124, 2
    // and 5 and needs both corrections.
    const local_days day{year{local.tm_year + 1900} / (local.tm_mon + 1) / local.tm_mday};
    // A leap second can be reported as 60; the cap keeps the seconds within 0 to 59.
    return engine::FormatDateTime(day + hours{local.tm_hour} + minutes{local.tm_min} +
                                  seconds{std::min(local.tm_sec, 59)});
}
} // namespace

PushNotificationManager::PushNotificationManager(NotificationTexts texts, std::filesystem::path scheduleFile,
                                                 std::unique_ptr<engine::NotificationPresenter> presenter,
                                                 engine::NotificationScheduler::UtcClock now, engine::Random& random)
    : m_Texts(std::move(texts)), m_ScheduleFile(std::move(scheduleFile)), m_Presenter(std::move(presenter)),
      m_Now(std::move(now)), m_Random(random) {}

PushNotificationManager::~PushNotificationManager() = default;

// The scheduler gets a plain pointer to the presenter, which this object owns. Members are
// destroyed in reverse order, so the presenter, declared earlier, outlives the scheduler.
void PushNotificationManager::InitService() {
    // Opening the schedule shows what fell due while the game was closed, before it is replaced.
    m_Scheduler = std::make_unique<engine::NotificationScheduler>(m_ScheduleFile, m_Now, m_Presenter.get());
    RegisterChannels();
    ScheduleDailyPush();
}

void PushNotificationManager::Update() {
    // There is no scheduler until InitService has run.
    if (m_Scheduler) m_Scheduler->DeliverDue();
}

void PushNotificationManager::RegisterChannels() {
    for (int d = 1; d <= kDays; ++d) {
        const std::string id = "day-" + std::to_string(d);
        RegisterNotificationChannel(id, id);
    }
}

void PushNotificationManager::RegisterNotificationChannel(const std::string& channelID,
                                                          const std::string& channelName) {
    // Works on a copy, so one day's id and name never leak into the shared settings.
    engine::NotificationChannel channel = m_Texts.m_Channel;
    channel.id = channelID;
    channel.name = channelName;
    m_Scheduler->RegisterChannel(channel);
}

void PushNotificationManager::ScheduleDailyPush() {
    spdlog::info("Start schedule");
    // Clearing first keeps a repeated call from adding a second set of ten.
    ClearAllSchedule();
    for (int d = 1; d <= kDays; ++d) {
        // Each day draws on its own, so the same message can come up more than once.
        const std::string& message = m_Texts.m_Messages[static_cast<std::size_t>(
            m_Random.RangeInt(0, static_cast<int>(m_Texts.m_Messages.size())))];
        // The offset is a multiple of 24 hours: 86,400,000 ms for day 1 and 864,000,000 ms for day
        // 10. The local hour can therefore shift when the clocks change.
        ScheduleNotification("day-" + std::to_string(d), m_Texts.m_Title, message, d * kDayMilliseconds);
    }
}

void PushNotificationManager::ScheduleNotification(const std::string& channelID, const std::string& title,
                                                   const std::string& description, std::int64_t time) {
    engine::LocalNotification notification;
    notification.channelId = channelID;
    notification.title = title;
    notification.text = description;
    notification.smallIcon = m_Texts.m_SmallIcon;
    notification.largeIcon = m_Texts.m_LargeIcon;
    notification.fireTime = m_Now() + std::chrono::milliseconds(time);
    spdlog::info("Notification {} at {}: {}", channelID, LocalText(notification.fireTime), description);
    m_Scheduler->Schedule(std::move(notification));
}

void PushNotificationManager::ClearAllSchedule() { m_Scheduler->CancelAll(); }

} // namespace game::SDK
