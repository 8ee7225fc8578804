/*
 * Show queues a copy of each notification, and the runner's task connects on first use and makes
 * the D-Bus call. The connection and the unavailable flag are touched only by those tasks until
 * the destructor stops the runner. The first failure sets the flag, and later notifications are
 * dropped without another try.
 */
#include "engine/platform/DesktopNotifier.h"

#include <cstring>
#include <spdlog/spdlog.h>
#include <systemd/sd-bus.h>

#include "engine/tasks/TaskRunner.h"

namespace engine {

namespace {
constexpr std::uint64_t kCallTimeoutMicros = 2'000'000;
} // namespace

DesktopNotifier::DesktopNotifier(std::string appName, std::string busAddress)
    : m_AppName(std::move(appName)), m_BusAddress(std::move(busAddress)),
      m_Runner(TaskRunner::Create("Desktop notifier")) {}

DesktopNotifier::~DesktopNotifier() {
    m_Runner->Stop(); // what is left is still in the schedule's past: nothing to keep
    // Closed only after the runner has stopped, because its tasks use the connection.
    if (m_Bus) sd_bus_flush_close_unref(m_Bus);
}

void DesktopNotifier::Show(const LocalNotification& notification) {
    // Captures the notification by value, since the task may run after the caller's object is
    // gone.
    m_Runner->Post([this, notification] { Send(notification); });
}

void DesktopNotifier::Flush() { m_Runner->Flush(); }

int DesktopNotifier::Shown() const { return m_Shown; }

bool DesktopNotifier::Connect() {
    if (m_Bus) return true;
    if (m_Unavailable) return false;
    int result = 0;
    if (m_BusAddress.empty()) {
        result = sd_bus_open_user(&m_Bus);
    } else if ((result = sd_bus_new(&m_Bus)) >= 0) {
        // Must be set before the start, so that sd-bus introduces itself to the bus as a client.
        sd_bus_set_bus_client(m_Bus, 1);
        if ((result = sd_bus_set_address(m_Bus, m_BusAddress.c_str())) >= 0) result = sd_bus_start(m_Bus);
    }
    if (result < 0) {
        // sd_bus_unref returns null, so the destructor will not close this connection again.
        if (m_Bus) m_Bus = sd_bus_unref(m_Bus);
        m_Unavailable = true;
        spdlog::info("No desktop session bus ({}): notifications stay in the schedule only", std::strerror(-result));
        return false;
    }
    return true;
}

void DesktopNotifier::Send(const LocalNotification& n) {
    if (m_Unavailable || !Connect()) return;
    sd_bus_message* call = nullptr;
    sd_bus_message* reply = nullptr;
    sd_bus_error error = SD_BUS_ERROR_NULL;
    // Notify(app_name, replaces_id, app_icon, summary, body, actions, hints, expire_timeout)
    int result =
        sd_bus_message_new_method_call(m_Bus, &call, "org.freedesktop.Notifications", "/org/freedesktop/Notifications",
                                       "org.freedesktop.Notifications", "Notify");
    if (result >= 0)
        result = sd_bus_message_append(call, "susssasa{sv}i", m_AppName.c_str(), 0u, n.smallIcon.c_str(),
                                       n.title.c_str(), n.text.c_str(), 0, 0, -1);
    // Blocks the runner's thread for two seconds at most.
    if (result >= 0) result = sd_bus_call(m_Bus, call, kCallTimeoutMicros, &error, &reply);
    if (result >= 0) {
        ++m_Shown;
    } else if (!m_Unavailable) {
        m_Unavailable = true; // one line per run; later calls fail the same way
        spdlog::info("No desktop notification service ({}): notifications stay in the schedule only",
                     error.message ? error.message : std::strerror(-result));
    }
    // Reached on success and failure alike; these calls accept an unset error and null messages.
    sd_bus_error_free(&error);
    sd_bus_message_unref(reply);
    sd_bus_message_unref(call);
}

} // namespace engine
