/*
 * Plays rewarded videos through a fixture with a player profile and checks what the player gains
 * from them. Each video test waits for the services to start and for a loaded video, asks for the
 * video, then steps frames until the outcome shows. The outcome is read from the profile, from a
 * counter raised by the callback, or from the analytics log.
 */
#include <gtest/gtest.h>

#include "AdsFixture.h"
#include "game/ads/AdRewards.h"
#include "game/profile/Keys.h"
#include "game/profile/PlayerData.h"

namespace game::SDK {
namespace {

using nlohmann::json;

const json kQuickAds = {{"video_seconds", 0.2}, {"close_button_seconds", 0.1}};

TEST(AdRewardsTest, RefillPlacementsAreTheKeysWithoutTheirPrefix) {
    EXPECT_EQ(RefillPlacement("key_arf_c"), "arf_c");
    EXPECT_EQ(RefillPlacement("key_arf_wc"), "arf_wc");
}

TEST(AdRewardsTest, ARefillVideoWatchedToTheEndGivesOneClaimAtOnce) {
    AdsFixture f(kQuickAds, nullptr, {}, true);
    PlayerData& profile = PlayerData::Instance();
    const std::string key(Keys::key_preads_gold);
    f.WaitForStart();
    ASSERT_TRUE(f.StepUntil([&] { return f.ads().IsRewardVideoLoaded(); }));
    while (profile.IsGoodToClaimPreAds(key)) profile.ClaimPreAds(key); // nothing left to claim
    ASSERT_TRUE(WatchRefillVideo(key));
    // Every claim was used up before the video started, so one that can be taken now comes from
    // this video.
    ASSERT_TRUE(f.StepUntil([&] { return profile.IsGoodToClaimPreAds(key); }));
    const auto events = f.Events();
    EXPECT_TRUE(std::any_of(events.begin(), events.end(), [](const json& e) {
        return e["event"] == "ads_reward_complete" && e["params"]["placement"] == "arf_c";
    }));
}

TEST(AdRewardsTest, TheFreeBoxVideoUsesTheBoxAndOpensItOnlyWhenWatched) {
    // With 30 seconds of video and a close button after 0.1 s, the test can close the ad long
    // before its end.
    AdsFixture f({{"video_seconds", 30}, {"close_button_seconds", 0.1}}, nullptr, {}, true);
    f.card().autoplay = false;
    PlayerData& profile = PlayerData::Instance();
    f.WaitForStart();
    ASSERT_TRUE(f.StepUntil([&] { return f.ads().IsRewardVideoLoaded(); }));
    ASSERT_TRUE(profile.IsFreeAdsBoxReady());
    int opened = 0;
    // Closed early: nothing.
    ASSERT_TRUE(WatchFreeBoxVideo([&] { ++opened; }));
    ASSERT_TRUE(f.StepUntil([&] { return f.card().IsCloseButtonShown(); }));
    f.card().PressClose();
    // Ten more frames give a late reward time to arrive, so the zero below is not just an early
    // look.
    f.Step(10);
    EXPECT_EQ(opened, 0);
    EXPECT_TRUE(profile.IsFreeAdsBoxReady());
    // Watched to the end: the box is used and opened, once.
    ASSERT_TRUE(f.StepUntil([&] { return f.ads().IsRewardVideoLoaded(); }));
    f.card().autoplay = true;
    ASSERT_TRUE(WatchFreeBoxVideo([&] { ++opened; }));
    // At 1/60 s a frame, the 30-second video alone takes 1800 frames, so the limit is raised from
    // the default 3000.
    ASSERT_TRUE(f.StepUntil([&] { return opened == 1; }, 6000));
    f.Step(10);
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(profile.IsFreeAdsBoxReady());
    EXPECT_FALSE(WatchFreeBoxVideo([&] { ++opened; })) << "no free box left to watch for";
}

} // namespace
} // namespace game::SDK
