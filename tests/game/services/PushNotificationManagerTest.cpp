/*
 * Plays several starts of the game against a clock the tests set by hand. Launch replaces the
 * engine and its notification manager, while the schedule file, the clock, the random source and
 * the list of shown notifications belong to the fixture and last from one start to the next. Tests
 * move the clock, launch again or run a frame, then compare what is pending with what was shown.
 */
#include "game/services/PushNotificationManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/LogCapture.h"
#include "engine/platform/Random.h"
#include "engine/platform/TempDir.h"

namespace game::SDK {
namespace {

using namespace std::chrono_literals;
using std::chrono::system_clock;

// A fixed instant, 21:00 UTC, so that fire times can be compared exactly.
const system_clock::time_point kStart = std::chrono::sys_days{std::chrono::year{2026} / 12 / 23} + 21h;

// Writes into a list it doesn't own: each launch makes a new presenter, and the list has to
// collect from all of them.
struct RecordingPresenter final : engine::NotificationPresenter {
    std::vector<engine::LocalNotification>* shown;
    explicit RecordingPresenter(std::vector<engine::LocalNotification>* s) : shown(s) {}
    void Show(const engine::LocalNotification& n) override { shown->push_back(n); }
};

/// Runs of the game, each a fresh headless engine with the manager created as at start-up.
class PushNotificationManagerTest : public ::testing::Test {
protected:
    // The old engine is destroyed before the new one is built; assigning alone would have both
    // alive for a moment. A manager returned earlier is gone after the next call.
    PushNotificationManager& Launch() {
        m_Engine.reset();
        m_Engine = std::make_unique<engine::Engine>(engine::EngineOptions{.headless = true});
        return m_Engine->scenes()
            .CreateGameObject("Services")
            .AddComponent<PushNotificationManager>(
                texts, m_Dir.Path() / "notifications.json", std::make_unique<RecordingPresenter>(&shown),
                [this] { return now; }, random);
    }

    const NotificationTexts texts = NotificationTexts::Load(FINBLADE_TEST_DATA_DIR "/data/notifications.json");
    // The manager asks for the time through a lambda that reads this field, so assigning to it
    // moves the clock of a running game.
    system_clock::time_point now = kStart;
    // The fixed seed makes the drawn messages the same in every run, so the check for more than
    // one text can't fail by chance.
    engine::Random random{7};
    std::vector<engine::LocalNotification> shown;

private:
    engine::test::TempDir m_Dir;
    // Declared last and so destroyed first, while the folder, the clock and the list that the
    // manager uses still exist.
    std::unique_ptr<engine::Engine> m_Engine;
};

const std::set<std::string> kMessages = {"The fish are attacking!",
                                         "The fish are hungry!",
                                         "Comeback now, the fish need you to lead!!!",
                                         "We miss you, come back and let's do some dance!!!",
                                         "Giant fish have appeared, you need to go back to destroy them!!!",
                                         "The boss of the ocean is coming, destroy him!"};

TEST_F(PushNotificationManagerTest, EveryStartReplacesThePendingWithTenOneADay) {
    Launch();
    // The extra minute tells the two schedules apart: a leftover from the first launch would fire
    // at 21:00, not 21:01.
    now = kStart + 1min; // the second launch a minute later
    // Capturing starts between the launches, so the counts below cover the second one alone.
    engine::test::LogCapture log;
    const PushNotificationManager& manager = Launch();

    const auto& pending = manager.Scheduler().Pending();
    ASSERT_EQ(pending.size(), 10u);
    std::set<std::string> texts;
    for (int d = 1; d <= 10; ++d) {
        SCOPED_TRACE(d);
        // Day d sits at index d - 1: day 3 is entry 2 and fires on 26 December at 21:01.
        const engine::LocalNotification& n = pending[static_cast<std::size_t>(d - 1)];
        EXPECT_EQ(n.channelId, "day-" + std::to_string(d)); // day 1 fires first
        EXPECT_EQ(n.fireTime, now + std::chrono::days(d));
        EXPECT_EQ(n.title, "Marovia");
        EXPECT_EQ(n.smallIcon, "icon_0");
        EXPECT_EQ(n.largeIcon, "icon_1");
        EXPECT_TRUE(kMessages.contains(n.text)) << n.text;
        texts.insert(n.text);
    }
    EXPECT_GT(texts.size(), 1u); // drawn each day, not once
    EXPECT_TRUE(shown.empty());
    const auto lines = log.Messages(spdlog::level::info);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Start schedule"), 1);
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.starts_with("Notification day-"); }),
              10);

    // The file holds the same schedule for the next run.
    EXPECT_EQ(engine::NotificationScheduler(
                  manager.Scheduler().file(), [this] { return now; }, nullptr)
                  .Pending()
                  .size(),
              10u);
}

TEST_F(PushNotificationManagerTest, ChannelsOneADayWithTheirSettings) {
    const auto& channels = Launch().Scheduler().Channels();
    ASSERT_EQ(channels.size(), 10u);
    for (int d = 1; d <= 10; ++d) {
        const engine::NotificationChannel& c = channels[static_cast<std::size_t>(d - 1)];
        EXPECT_EQ(c.id, "day-" + std::to_string(d));
        EXPECT_EQ(c.name, c.id);
        EXPECT_EQ(c.description, "Generic notifications");
        EXPECT_EQ(c.importance, 4);
        EXPECT_TRUE(c.canBypassDnd && c.canShowBadge && c.enableLights && c.enableVibration);
        EXPECT_EQ(c.lockScreenVisibility, 0);
    }
    // A launch that appended its channels to those already there would give 20.
    EXPECT_EQ(Launch().Scheduler().Channels().size(), 10u); // registered again, not added again
}

TEST_F(PushNotificationManagerTest, ThoseDueWhileClosedAreShownAtTheNextStartAndTheRestReplaced) {
    Launch();
    // It is now 22:00 on 26 December. Days 1 to 3 were due at 21:00 on the 24th, 25th and 26th,
    // and day 4 is not due until the 27th, so three are shown.
    now = kStart + std::chrono::days(3) + 1h; // away for three days
    const PushNotificationManager& manager = Launch();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].channelId, "day-1");
    EXPECT_EQ(shown[2].channelId, "day-3");
    ASSERT_EQ(manager.Scheduler().Pending().size(), 10u);
    EXPECT_EQ(manager.Scheduler().Pending().front().fireTime, now + std::chrono::days(1));
}

TEST_F(PushNotificationManagerTest, DueWhileRunningIsShownInTheFrame) {
    Launch();
    // Exactly the fire time of day 1, so a notification counts as due at that very instant and not
    // only after it.
    now = kStart + std::chrono::days(1);
    engine::Engine::Current().Frame();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].channelId, "day-1");
}

} // namespace
} // namespace game::SDK
