/*
 * Runs DesktopNotifier against a private D-Bus daemon, so the tests neither need nor disturb the
 * user's own session. FakeDesktop starts the daemon, and OfferService adds a Notify method that
 * records calls on a server thread. The tests send through Show, wait with Flush, and only then
 * compare Shown and Received. The second test leaves the service or the whole bus out and measures
 * that nothing blocks.
 */
#include "engine/platform/DesktopNotifier.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <systemd/sd-bus.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <thread>

#include "LogCapture.h"

namespace engine {
namespace {

/// A private session bus (dbus-daemon) with a stand-in desktop notification service on it.
class FakeDesktop {
public:
    // Leaves the pid at 0 when the daemon can't start, which running() reports and the tests turn
    // into a skip.
    FakeDesktop() {
        // The shell starts even when dbus-daemon is missing, so a failure shows up as empty output
        // rather than as a null stream. With --fork the daemon goes on running after pclose, hence
        // the printed pid.
        FILE* out = popen("dbus-daemon --session --fork --print-address=1 --print-pid=1 2>/dev/null", "r");
        if (!out) return;
        char address[512] = {}, pid[32] = {};
        // The address comes on the first line and the pid on the second; the address loses its
        // newline before it's used for connecting.
        if (std::fgets(address, sizeof address, out) && std::fgets(pid, sizeof pid, out)) {
            m_Address.assign(address, std::strcspn(address, "\n"));
            m_Pid = std::atoi(pid);
        }
        pclose(out);
    }
    // The thread has to be joined before the bus is released, since it is still using the
    // connection until then. The daemon goes last, so the connection can be flushed while its peer
    // is alive.
    ~FakeDesktop() {
        m_Stop = true;
        if (m_Server.joinable()) m_Server.join();
        if (m_Bus) sd_bus_flush_close_unref(m_Bus);
        if (m_Pid > 0) kill(m_Pid, SIGTERM);
    }
    const std::string& address() const { return m_Address; }
    bool running() const { return m_Pid > 0; }

    /// Claims org.freedesktop.Notifications and answers Notify calls on a thread.
    bool OfferService() {
        if (sd_bus_new(&m_Bus) < 0) return false;
        // Makes sd-bus introduce itself to the daemon with Hello, without which no name could be
        // requested.
        sd_bus_set_bus_client(m_Bus, 1);
        if (sd_bus_set_address(m_Bus, m_Address.c_str()) < 0 || sd_bus_start(m_Bus) < 0) return false;
        // Static because sd-bus keeps pointing at the table after this method returns.
        static const sd_bus_vtable vtable[] = {
            SD_BUS_VTABLE_START(0),
            SD_BUS_METHOD("Notify", "susssasa{sv}i", "u", &FakeDesktop::OnNotify, SD_BUS_VTABLE_UNPRIVILEGED),
            SD_BUS_VTABLE_END};
        // The object is registered before the name is claimed, so a caller that finds the service
        // also finds Notify.
        if (sd_bus_add_object_vtable(m_Bus, nullptr, "/org/freedesktop/Notifications", "org.freedesktop.Notifications",
                                     vtable, this) < 0 ||
            sd_bus_request_name(m_Bus, "org.freedesktop.Notifications", 0) < 0)
            return false;
        // From here on only this thread touches m_Bus; other threads share m_Stop and the locked
        // list.
        m_Server = std::thread([this] {
            while (!m_Stop) {
                // A positive result means something was handled and more may be queued, so it
                // tries again without waiting.
                if (sd_bus_process(m_Bus, nullptr) > 0) continue;
                // The wait is in microseconds: at most 50 ms pass before m_Stop is looked at
                // again.
                sd_bus_wait(m_Bus, 50'000);
            }
        });
        return true;
    }
    std::vector<std::string> Received() {
        std::lock_guard lock(m_Lock);
        return m_Received;
    }

private:
    static int OnNotify(sd_bus_message* m, void* self, sd_bus_error*) {
        const char *app, *icon, *summary, *body;
        unsigned replaces;
        // Reads just the first five arguments; the actions, hints and timeout that follow in the
        // signature stay unread.
        if (sd_bus_message_read(m, "susss", &app, &replaces, &icon, &summary, &body) < 0) return -EINVAL;
        auto* desktop = static_cast<FakeDesktop*>(self);
        {
            std::lock_guard lock(desktop->m_Lock);
            desktop->m_Received.push_back(std::string(app) + "|" + icon + "|" + summary + "|" + body);
        }
        // Notify has to answer with a notification id; 7 is arbitrary.
        return sd_bus_reply_method_return(m, "u", 7u);
    }

    std::string m_Address;
    int m_Pid = 0;
    sd_bus* m_Bus = nullptr;
    std::atomic<bool> m_Stop = false;
    std::thread m_Server;
    std::mutex m_Lock;
    std::vector<std::string> m_Received;
};

LocalNotification Note(std::string text) {
    LocalNotification n;
    n.title = "Marovia";
    n.text = std::move(text);
    n.smallIcon = "icon_0";
    return n;
}

TEST(DesktopNotifierTest, ShowsThroughTheDesktopNotificationService) {
    // Declared before the notifier, so the bus outlives it.
    FakeDesktop desktop;
    if (!desktop.running()) GTEST_SKIP() << "dbus-daemon is not installed";
    ASSERT_TRUE(desktop.OfferService());
    DesktopNotifier notifier("Finblade", desktop.address());
    notifier.Show(Note("The fish are hungry!"));
    notifier.Show(Note("The fish are attacking!"));
    // Show may return before delivery, so the results are compared only after Flush.
    notifier.Flush();
    EXPECT_EQ(notifier.Shown(), 2);
    EXPECT_EQ(desktop.Received(), (std::vector<std::string>{"Finblade|icon_0|Marovia|The fish are hungry!",
                                                            "Finblade|icon_0|Marovia|The fish are attacking!"}));
}

TEST(DesktopNotifierTest, WithoutServiceOrBusNothingFailsOrWaits) {
    FakeDesktop desktop; // a bus, but nobody offers notifications on it
    if (!desktop.running()) GTEST_SKIP() << "dbus-daemon is not installed";
    for (const std::string& address : {desktop.address(), std::string("unix:path=/nonexistent/finblade-bus")}) {
        SCOPED_TRACE(address);
        test::LogCapture log;
        const auto start = std::chrono::steady_clock::now();
        {
            DesktopNotifier notifier("Finblade", address);
            for (int i = 0; i < 3; ++i) notifier.Show(Note("x"));
            EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1)); // Show never waits
            notifier.Flush();
            EXPECT_EQ(notifier.Shown(), 0);
        }
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
        // Three notifications failed, yet a single message of level info or above is expected.
        EXPECT_EQ(log.Messages(spdlog::level::info).size(), 1u); // told once, not per notification
    }
}

} // namespace
} // namespace engine
