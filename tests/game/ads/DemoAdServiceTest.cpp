/*
 * Tests the demo ads below the manager: how the settings file is read, and how a network turns
 * loads and showings into reports. The settings tests load small files and look at one value from
 * each provider's section. In the network tests a listener records the reports. By default they
 * come from the network's own thread and are handed over under a lock; with game timing the test
 * advances the clock and asks for each delivery itself.
 */
#include <gtest/gtest.h>

#include <condition_variable>
#include <fstream>
#include <mutex>
#include <thread>
#include <vector>

#include <unistd.h>

#include "engine/core/Time.h"
#include "game/ads/demo/DemoAdNetwork.h"
#include "game/ads/demo/DemoAdSettings.h"

namespace game::SDK {
namespace {

struct SettingsCase {
    const char* name;
    const char* text; // nullptr: no file
    double fillRate;  // 100 for the defaults
    double maxLoadSeconds;
};

class DemoAdSettingsTest : public ::testing::TestWithParam<SettingsCase> {};

TEST_P(DemoAdSettingsTest, ReadsWhatIsValidAndFallsBackToDefaultsOtherwise) {
    const SettingsCase c = GetParam();
    // The process id and the case name keep cases that run at the same time from writing to each
    // other's file.
    const auto file = std::filesystem::temp_directory_path() /
                      ("finblade-demo-ads-" + std::to_string(getpid()) + "-" + c.name + ".json");
    // A file left over from an earlier run would otherwise be read in the case that needs none to
    // exist.
    std::filesystem::remove(file);
    if (c.text) std::ofstream(file) << c.text;
    const DemoAdSettings s = DemoAdSettings::Load(file, false);
    std::filesystem::remove(file);
    EXPECT_DOUBLE_EQ(s.admob.fill_rate, c.fillRate);
    EXPECT_DOUBLE_EQ(s.max.load_seconds, c.maxLoadSeconds);
}

// A file with one bad member is refused as a whole. BadPlatform holds a good fill rate of 25, yet
// 100 is expected because the platform beside it is not accepted.
INSTANTIATE_TEST_SUITE_P(
    Files, DemoAdSettingsTest,
    ::testing::Values(SettingsCase{"Missing", nullptr, 100, 0.5},
                      SettingsCase{"Valid", R"({"admob": {"fill_rate": 25}, "max": {"load_seconds": 2}})", 25, 2},
                      SettingsCase{"NotJson", R"({"admob": {"fill_rate": 25)", 100, 0.5},
                      SettingsCase{"RateOutOfRange", R"({"admob": {"fill_rate": 250}})", 100, 0.5},
                      SettingsCase{"WrongKind", R"({"admob": {"fill_rate": "25"}})", 100, 0.5},
                      SettingsCase{"UnknownMember", R"({"admob": {"fill": 25}})", 100, 0.5},
                      SettingsCase{"BadPlatform", R"({"platform": "/bin/sh", "admob": {"fill_rate": 25}})", 100, 0.5}),
    [](const auto& info) { return std::string(info.param.name); });

// A path that exists but holds no readable text must also end in the defaults and not in an
// exception.
TEST(DemoAdSettingsTest, AFolderInsteadOfAFileGivesTheDefaults) {
    EXPECT_DOUBLE_EQ(DemoAdSettings::Load(std::filesystem::temp_directory_path(), true).max.fill_rate, 100);
}

// Hands every report over to the test thread.
class Reports {
public:
    // Runs on the thread that makes the report. Both lists grow under one lock, so the same index
    // in each belongs to the same report.
    void Add(const AdReport& r) {
        std::lock_guard lock(m_Lock);
        m_Reports.push_back(r);
        m_Threads.push_back(std::this_thread::get_id());
        m_Changed.notify_all();
    }
    // Counts from 1 and returns that very report even when later ones have arrived: WaitFor(3) is
    // the third. After five seconds it gives up and returns an empty report, so a lost one cannot
    // hang the test.
    AdReport WaitFor(std::size_t count) {
        std::unique_lock lock(m_Lock);
        m_Changed.wait_for(lock, std::chrono::seconds(5), [&] { return m_Reports.size() >= count; });
        return m_Reports.size() >= count ? m_Reports[count - 1] : AdReport{};
    }
    // Counts from 0, unlike WaitFor, and throws if that report has not arrived yet.
    std::thread::id ThreadOf(std::size_t i) {
        std::lock_guard lock(m_Lock);
        return m_Threads.at(i);
    }

private:
    std::mutex m_Lock;
    std::condition_variable m_Changed;
    std::vector<AdReport> m_Reports;
    std::vector<std::thread::id> m_Threads;
};

// Reports each ad as displayed at once, never closes it and is never busy, so a network can be
// tested without an ad card.
class NoPresenter : public DemoAdPresenter {
public:
    bool IsPresenting() const override { return false; }
    void Present(DemoAdNetwork& network, int adId, AdFormat) override { network.OnDisplayed(adId); }
};

TEST(DemoAdNetworkTest, LoadsFinishLaterOnTheNetworksOwnThreadAndFailAtTheSetRate) {
    Reports reports;
    NoPresenter presenter;
    // Declared after the listener's target and the presenter, so it is destroyed before them and
    // cannot report into something already gone.
    DemoAdNetwork network("Test", {.fill_rate = 0, .load_seconds = 0.05}, 7, &presenter);
    network.Subscribe([&](const AdReport& r) { reports.Add(r); });

    const int failing = network.Load(AdFormat::Rewarded, "unit");
    // The load takes 0.05 s, so right after the call there is no result yet.
    EXPECT_FALSE(network.IsLoaded(failing));
    const AdReport failed = reports.WaitFor(1);
    EXPECT_EQ(failed.kind, AdReport::Kind::LoadFailed);
    EXPECT_EQ(failed.errorCode, "NO_FILL");
    EXPECT_NE(reports.ThreadOf(0), std::this_thread::get_id());

    network.SetSettings({.fill_rate = 100, .load_seconds = 0});
    const int filled = network.Load(AdFormat::Rewarded, "unit");
    EXPECT_EQ(reports.WaitFor(2).kind, AdReport::Kind::Loaded);
    EXPECT_TRUE(network.IsLoaded(filled));
    network.Show(filled);
    EXPECT_EQ(reports.WaitFor(3).kind, AdReport::Kind::Displayed);
    EXPECT_FALSE(network.IsLoaded(filled)) << "a shown ad is used up";
    // By now the reports are 1 the failed load, 2 the filled one, 3 the display, then 4 and 5 for
    // impression and revenue. This second showing is therefore answered by the sixth.
    network.Show(filled);
    reports.WaitFor(6); // impression and revenue come with the display
    EXPECT_EQ(reports.WaitFor(6).errorCode, "NOT_READY");
    network.Load(AdFormat::Interstitial, "");
    EXPECT_EQ(reports.WaitFor(7).errorCode, "INVALID_UNIT");
}

TEST(DemoAdNetworkTest, LoadsQueuedWhileTheThreadWaitsAllArrive) {
    Reports reports;
    NoPresenter presenter;
    DemoAdNetwork network("Test", {.load_seconds = 0.2}, 7, &presenter);
    network.Subscribe([&](const AdReport& r) { reports.Add(r); });
    network.Load(AdFormat::Interstitial, "unit");
    std::this_thread::sleep_for(std::chrono::milliseconds(20)); // the thread now waits for this one
    // The first load is due at 0.2 s. Those queued from here, at about 0.02 s, are due at about
    // 0.12 s, so the waiting thread has to wake for them before the time it was waiting for.
    network.SetSettings({.load_seconds = 0.1});
    for (int i = 0; i < 100; ++i) network.Load(AdFormat::Rewarded, "unit");
    // One load and then a hundred more: the 101st report can exist only if none was lost.
    EXPECT_EQ(reports.WaitFor(101).kind, AdReport::Kind::Loaded);
}

// On game timing nothing runs on its own: reports come out of DeliverDue once their game time has come,
// in the order they were made, and what a listener starts waits for the next frame.
TEST(DemoAdNetworkTest, OnGameTimeReportsComeOutAtTheFramesTheirDelaysEnd) {
    // The clock is shared by the whole program, so it is set back here and again at the end for
    // the tests that follow.
    engine::Time::Reset();
    std::vector<AdReport::Kind> heard;
    NoPresenter presenter;
    DemoAdNetwork network("Test", {.load_seconds = 0.5}, 7, &presenter, DemoAdTiming::Game);
    network.Subscribe([&](const AdReport& r) {
        heard.push_back(r.kind);
        // Called from inside a delivery. What this showing reports must not come out in that same
        // delivery, which the last two frames below check.
        if (r.kind == AdReport::Kind::Loaded) network.Show(r.adId);
    });
    network.Initialize();
    const int ad = network.Load(AdFormat::Interstitial, "unit");
    struct Frame {
        double seconds; // game time that passes before the frame's delivery
        std::vector<AdReport::Kind> expected;
    };
    using K = AdReport::Kind;
    // Each list holds everything heard so far, not just that frame's reports. The load of 0.5 s
    // arrives in the third frame, after 0 + 0.25 + 0.25 s; these values add up exactly in binary,
    // so rounding cannot push it a frame later. The last frame adds no time and still brings the
    // three display reports.
    const std::vector<Frame> frames = {
        {0.0, {K::Initialized}},
        {0.25, {K::Initialized}},
        {0.25, {K::Initialized, K::Loaded}}, // half a second has passed
        {0.0, {K::Initialized, K::Loaded, K::Displayed, K::ImpressionRecorded, K::RevenuePaid}}, // shown then
    };
    for (const Frame& f : frames) {
        engine::Time::Advance(f.seconds, 0.0);
        network.DeliverDue();
        EXPECT_EQ(heard, f.expected) << "at " << engine::Time::unscaledTime;
    }
    EXPECT_FALSE(network.IsLoaded(ad));
    engine::Time::Reset();
}

} // namespace
} // namespace game::SDK
