#pragma once
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/platform/NotificationScheduler.h"
#include "game/services/NotificationTexts.h"
#include "game/util/ServiceSingleton.h"

namespace engine {
class Random;
}

namespace game::SDK {

/// The come-back notifications: at every start all pending ones are replaced with one a day for the next
/// ten days, each with a message drawn at random, so the schedule always runs from the latest launch.
/// Due ones are shown by the scheduler's presenter where there is one (a desktop notification service).
class PushNotificationManager : public ServiceSingleton<PushNotificationManager> {
public:
    static constexpr int kDays = 10;
    static constexpr std::int64_t kDayMilliseconds = 86'400'000;

    /// `presenter` may be null (headless, or no desktop): the schedule is then only kept.
    PushNotificationManager(NotificationTexts texts, std::filesystem::path scheduleFile,
                            std::unique_ptr<engine::NotificationPresenter> presenter,
                            engine::NotificationScheduler::UtcClock now, engine::Random& random);
    ~PushNotificationManager() override;

    void RegisterChannels();
    void RegisterNotificationChannel(const std::string& channelID, const std::string& channelName);
    void ScheduleDailyPush();
    /// `time`: milliseconds from now.
    void ScheduleNotification(const std::string& channelID, const std::string& title, const std::string& description,
                              std::int64_t time);
    void ClearAllSchedule();

    const engine::NotificationScheduler& Scheduler() const { return *m_Scheduler; }
    engine::NotificationPresenter* Presenter() const { return m_Presenter.get(); }

protected:
    void InitService() override;
    void Update() override;

private:
    NotificationTexts m_Texts;
    std::filesystem::path m_ScheduleFile;
    std::unique_ptr<engine::NotificationPresenter> m_Presenter;
    engine::NotificationScheduler::UtcClock m_Now;
    engine::Random& m_Random;
    std::unique_ptr<engine::NotificationScheduler> m_Scheduler;
};

} // namespace game::SDK
