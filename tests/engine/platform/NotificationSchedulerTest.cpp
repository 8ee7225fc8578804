/*
 * Drives the scheduler with a clock the tests can move and a presenter that records, so firing is
 * checked without waiting. Every scheduler the fixture opens works on one file in a temporary
 * folder that outlives it, which is how a test plays a game that was closed and started again. The
 * clock lambda reads `now` when it is called, so moving `now` also moves time for a scheduler that
 * is already open. The final test covers the UTC text form by itself.
 */
#include "engine/platform/NotificationScheduler.h"

#include <gtest/gtest.h>

#include <fstream>

#include "LogCapture.h"
#include "TempDir.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using std::chrono::sys_days;
using std::chrono::system_clock;

const system_clock::time_point kNoon = sys_days{std::chrono::year{2026} / 12 / 24} + 12h;

struct RecordingPresenter final : NotificationPresenter {
    std::vector<LocalNotification> shown;
    void Show(const LocalNotification& n) override { shown.push_back(n); }
};

LocalNotification At(system_clock::time_point when, std::string text) {
    LocalNotification n;
    n.channelId = "day-1";
    n.title = "Title";
    n.text = std::move(text);
    n.fireTime = when;
    return n;
}

class NotificationSchedulerTest : public ::testing::Test {
protected:
    std::filesystem::path File() const { return m_Dir.Path() / "profile" / NotificationScheduler::kFileName; }
    // The lambda captures `this`, so a scheduler must not outlive the fixture. With a null
    // presenter, due entries stay pending.
    NotificationScheduler Open(NotificationPresenter* presenter = nullptr) {
        return NotificationScheduler(
            File(), [this] { return now; }, presenter);
    }
    system_clock::time_point now = kNoon;

private:
    test::TempDir m_Dir;
};

TEST_F(NotificationSchedulerTest, ScheduleIsStoredEarliestFirstAndReadBackWhole) {
    {
        NotificationScheduler s = Open();
        s.RegisterChannel({"day-2", "day-2", "Generic notifications", 4, true, true, true, true, 0});
        // Added out of order on purpose: 48 h goes in before 24 h, so "sooner" can be at index 0
        // only if the list is sorted by fire time.
        s.Schedule(At(kNoon + 48h, "later"));
        s.Schedule(At(kNoon + 24h, "sooner"));
    }
    NotificationScheduler s = Open();
    ASSERT_EQ(s.Pending().size(), 2u);
    EXPECT_EQ(s.Pending()[0].text, "sooner");
    EXPECT_EQ(s.Pending()[0].fireTime, kNoon + 24h);
    EXPECT_EQ(s.Pending()[1].text, "later");
    EXPECT_NE(s.Pending()[0].id, s.Pending()[1].id);
    ASSERT_EQ(s.Channels().size(), 1u);
    EXPECT_EQ(s.Channels()[0].description, "Generic notifications");
    EXPECT_EQ(s.Channels()[0].importance, 4);
    EXPECT_TRUE(s.Channels()[0].canBypassDnd);
    // Ids stay unique across runs.
    const int highest = std::max(s.Pending()[0].id, s.Pending()[1].id);
    // The counter has to continue past the ids read from the file; starting over could give a new
    // entry the id of one still pending.
    EXPECT_GT(s.Schedule(At(kNoon + 72h, "third")), highest);
}

TEST_F(NotificationSchedulerTest, DueNotificationsAreShownOnceAtOpenAndWhileRunning) {
    {
        NotificationScheduler s = Open();
        s.Schedule(At(kNoon + 24h, "day 1"));
        s.Schedule(At(kNoon + 48h, "day 2"));
        s.Schedule(At(kNoon + 72h, "day 3"));
    }
    // 50 h is past the entries at 24 h and 48 h but short of the one at 72 h, so opening must show
    // two and keep one.
    now = kNoon + 50h; // the game was closed for two days
    RecordingPresenter presenter;
    NotificationScheduler s = Open(&presenter);
    ASSERT_EQ(presenter.shown.size(), 2u);
    EXPECT_EQ(presenter.shown[0].text, "day 1");
    EXPECT_EQ(presenter.shown[1].text, "day 2");
    ASSERT_EQ(s.Pending().size(), 1u);

    s.DeliverDue();
    EXPECT_EQ(presenter.shown.size(), 2u);
    // The clock now equals the fire time exactly, which already counts as due.
    now = kNoon + 72h;
    s.DeliverDue();
    ASSERT_EQ(presenter.shown.size(), 3u);
    EXPECT_TRUE(s.Pending().empty());
    // Opened while `s` is still alive, so the removal must be on disk by now and cannot wait for
    // the destructor.
    EXPECT_TRUE(Open().Pending().empty()); // shown ones are gone from the file too
}

TEST_F(NotificationSchedulerTest, WithoutPresenterTheScheduleIsOnlyKept) {
    Open().Schedule(At(kNoon + 1h, "due"));
    now = kNoon + 2h;
    NotificationScheduler s = Open();
    s.DeliverDue();
    EXPECT_EQ(s.Pending().size(), 1u);
}

TEST_F(NotificationSchedulerTest, UnreadableFileStartsEmptyWithOneWarningAndIsReplaced) {
    // The cases fail at different depths: text that does not parse, JSON with an id of the wrong
    // type, and a time in another form.
    const std::pair<const char*, const char*> cases[] = {
        {"not json", "{"},
        {"wrong kind", R"({"channels": [], "pending": [{"id": "x"}], "next_id": 1})"},
        {"bad time", R"({"channels": [], "pending": [{"id": 1, "channel": "day-1", "title": "t", "text": "x",
            "small_icon": "", "large_icon": "", "fire_time": "12/24/2026"}], "next_id": 2})"},
    };
    for (const auto& [name, text] : cases) {
        SCOPED_TRACE(name);
        std::filesystem::create_directories(File().parent_path());
        std::ofstream(File()) << text;
        test::LogCapture log;
        NotificationScheduler s = Open();
        EXPECT_TRUE(s.Pending().empty());
        EXPECT_EQ(log.Messages(spdlog::level::warn).size(), 1u);
        s.Schedule(At(kNoon + 24h, "fresh"));
        // Reads back exactly the new entry, which shows that the bad text was overwritten.
        EXPECT_EQ(Open().Pending().size(), 1u);
    }
}

TEST(UtcTextTest, RoundTripsAndRefusesOtherForms) {
    EXPECT_EQ(FormatUtc(kNoon + 5min + 9s), "2026-12-24T12:05:09Z");
    EXPECT_EQ(ParseUtc("2026-12-24T12:05:09Z"), kNoon + 5min + 9s);
    // February 30 and hour 24 have the right shape, so the parser must check ranges as well as the
    // pattern. "Zjunk" requires that nothing follows the Z.
    for (const char* bad : {"", "2026-12-24 12:05:09", "2026-02-30T00:00:00Z", "2026-12-24T24:00:00Z",
                            "2026-12-24T12:05:09Zjunk", "12/24/2026 12:05:09 PM"})
        EXPECT_FALSE(ParseUtc(bad)) << bad;
}

} // namespace
} // namespace engine
