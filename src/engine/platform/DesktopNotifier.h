#pragma once
#include <atomic>
#include <memory>
#include <string>

#include "engine/platform/NotificationScheduler.h"

struct sd_bus;

namespace engine {

class TaskRunner;

/// Shows notifications through the desktop's notification service (org.freedesktop.Notifications on the
/// session D-Bus). Calls run on a task runner of their own, so a slow or absent service never stalls a frame;
/// without a session bus or service the notification is dropped, with one information line per run.
class DesktopNotifier final : public NotificationPresenter {
public:
    /// `busAddress`: a D-Bus address; empty means the session bus of the environment.
    explicit DesktopNotifier(std::string appName, std::string busAddress = {});
    ~DesktopNotifier() override;
    DesktopNotifier(const DesktopNotifier&) = delete;
    DesktopNotifier& operator=(const DesktopNotifier&) = delete;

    void Show(const LocalNotification& notification) override;
    /// Waits until every notification handed over so far was shown or dropped.
    void Flush();
    /// Notifications the service accepted so far.
    int Shown() const;

private:
    bool Connect();
    void Send(const LocalNotification& notification);

    const std::string m_AppName;
    const std::string m_BusAddress;
    sd_bus* m_Bus = nullptr; // the tasks'
    bool m_Unavailable = false;
    std::atomic<int> m_Shown = 0;
    std::unique_ptr<TaskRunner> m_Runner; // last: made once everything its tasks use exists
};

} // namespace engine
