/*
 * Checks which ad settings the game holds after remote config has been handled, with a good,
 * partial, broken or absent file, and how the start-up events follow each other. The fixture is
 * built with the file's content, WaitForStart lets the start run through, and the tests then read
 * what the listeners stored. The sequence tests act before that point, because the order of events
 * and the loss of early analytics can only be seen from there.
 */
#include <gtest/gtest.h>

#include "AdsFixture.h"
#include "engine/core/Time.h"
#include "game/ads/AppOpenAdsManager.h"
#include "game/ads/FirebaseManager.h"
#include "game/services/AnalyticsManager.h"
#include "game/util/EventBus.h"

namespace game::SDK {
namespace {

using nlohmann::json;

struct RemoteCase {
    const char* name;
    json file; // null: no file; a text: written as it stands
    bool aoaActive;
    // In seconds: the upper limit of a day is written as 86400 below. A key that is missing from
    // the file leaves its default, 60 or 15.
    double interstitialInterval, aoaBetween;
};

class RemoteConfigTest : public ::testing::TestWithParam<RemoteCase> {};

TEST_P(RemoteConfigTest, ListenersReadTheFetchedValuesOrTheDefaults) {
    const RemoteCase c = GetParam();
    AdsFixture f(json::object(), c.file);
    f.WaitForStart();
    const AppOpenAdsManager& aoa = AppOpenAdsManager::Instance();
    // Expected in every case, even with no file or a broken one, so the flag tells that the update
    // was handled and not that values were fetched.
    EXPECT_TRUE(aoa.m_UpdateRemoteConfigSuccess);
    EXPECT_EQ(aoa.m_IsActiveByRemoteConfig, c.aoaActive);
    EXPECT_DOUBLE_EQ(aoa.m_AoaTimeBetweenStep, c.aoaBetween);
    EXPECT_DOUBLE_EQ(f.ads().m_MaxInterstitialCappingAdsTime, c.interstitialInterval);
}

// Texts are converted, so "30.5" gives 30.5 and "true" gives true. Values out of range go to the
// nearer limit: -1e300 becomes 0 and 1e300 becomes 86400. The case name becomes part of the test
// name, so it must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Files, RemoteConfigTest,
    ::testing::Values(RemoteCase{"FirstLaunchOffline", nullptr, false, 60, 15},
                      RemoteCase{"Broken", "{\"remote_aoa_active\": tru", false, 60, 15},
                      RemoteCase{"NotAnObject", "[1, 2]", false, 60, 15},
                      RemoteCase{"Values", {{"remote_aoa_active", true}, {"remote_inter_load_time", 45}}, true, 45, 15},
                      RemoteCase{"ValuesAsTexts",
                                 {{"remote_aoa_active", "true"},
                                  {"remote_inter_load_time", "30.5"},
                                  {"remote_aoa_time_between_step", "20"}},
                                 true,
                                 30.5,
                                 20},
                      // Times the game cannot use are brought into 0 to a day.
                      RemoteCase{"TimesOutOfRange",
                                 {{"remote_inter_load_time", -1e300}, {"remote_aoa_time_between_step", 1e300}},
                                 false,
                                 0,
                                 86400}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RemoteConfigSequenceTest, ShowAdsFirstTimeComesOnceOneFrameAfterUpdateRemoteConfigs) {
    AdsFixture f;
    std::vector<std::uint64_t> updates, firstTimes;
    // Both listeners are registered before the first step, or an early event could be missed. They
    // store frame numbers, which lets the gap be checked exactly.
    EventManager::StartListening("UpdateRemoteConfigs", [&] { updates.push_back(engine::Time::frameCount); });
    EventManager::StartListening("ShowAdsFirstTime", [&] { firstTimes.push_back(engine::Time::frameCount); });
    ASSERT_TRUE(f.StepUntil([&] { return !firstTimes.empty(); }));
    // Gives a repeated event another 120 frames to show up in the counts below.
    f.Step(120);
    ASSERT_EQ(updates.size(), 1u);
    ASSERT_EQ(firstTimes.size(), 1u);
    EXPECT_EQ(firstTimes[0], updates[0] + 1);
}

TEST(RemoteConfigSequenceTest, AnalyticsBeforeReadinessAreDropped) {
    AdsFixture f;
    // Sent before Firebase is ready. It must be dropped and not queued: a queued call would add a
    // second start event, with total 1, to the list below.
    AnalyticsManager::TrackAdsStartGame(1);
    EXPECT_FALSE(FirebaseManager::Instance().IsFirebaseReady());
    f.WaitForStart();
    AnalyticsManager::TrackAdsStartGame(2);
    std::vector<json> starts;
    for (const json& e : f.Events())
        if (e["event"] == "ana_startgame") starts.push_back(e);
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0]["params"], json({{"total", 2}}));
}

} // namespace
} // namespace game::SDK
