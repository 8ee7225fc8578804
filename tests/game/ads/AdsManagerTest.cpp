/*
 * Checks how the ads manager chooses between two providers, spaces interstitials out and pays for
 * rewarded videos. Tests force an outcome through a network's fill and show failure rates or by
 * working the ad card by hand, then step until a counter, the selection or the cooldown changes.
 * Options that must hold from the first request are set in the fixture's `beforeStart`. Reports
 * reach the manager some frames after their cause, so checks that nothing happened come after
 * extra frames.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "AdsFixture.h"
#include "engine/audio/Audio.h"
#include "game/ads/AdmobMediationController.h"

namespace game::SDK {
namespace {

using nlohmann::json;

// Short ads, so tests watch them quickly.
json QuickAds(json settings = json::object()) {
    settings["video_seconds"] = 0.2;
    settings["close_button_seconds"] = 0.1;
    return settings;
}

// Starts from the network's current settings so that its load time stays as it was. Both rates are
// percentages, and leaving `showFailure` out sets that rate back to 0.
void SetNetwork(DemoAdNetwork& network, double fill, double showFailure = 0) {
    DemoAdNetworkSettings s = network.settings();
    s.fill_rate = fill;
    s.show_failure_rate = showFailure;
    network.SetSettings(s);
}

AdsMediationType Selected(AdsMediationController* m) { return m->GetAdsMediationType(); }

int Count(const std::vector<std::string>& names, const std::string& name) {
    return static_cast<int>(std::count(names.begin(), names.end(), name));
}

TEST(AdsManagerTest, RewardedSwitchesAfterThreeCountedFailuresAndASuccessResetsTheCount) {
    // Only the first provider is kept from filling; the second stays at its default rate of 100
    // and can take over.
    AdsFixture f(QuickAds({{"max", {{"fill_rate", 0}}}}));
    f.WaitForStart();
    AdsManager& ads = f.ads();
    DemoAdNetwork& max = f.network(AdsMediationType::MAX);

    // Two failures (the load at set-up and its retry 5 s later), then a success resets the count.
    ASSERT_TRUE(f.StepUntil([&] { return ads.m_RewardVideoAdsConfig.adsReloadTime == 2; }));
    int loaded = 0;
    // Waiting for this callback ties the zero checked below to a load that succeeded.
    ads.m_RewardedVideoLoadSuccessCallback = [&] { ++loaded; };
    SetNetwork(max, 100);
    ASSERT_TRUE(f.StepUntil([&] { return loaded == 1; }));
    EXPECT_EQ(ads.m_RewardVideoAdsConfig.adsReloadTime, 0);

    // Watching it asks for the next one, which fails again: two more failures keep the first provider...
    SetNetwork(max, 0);
    ads.ShowRewardVideo(
        "AdsBox", [] {}, nullptr);
    ASSERT_TRUE(f.StepUntil([&] { return ads.m_RewardVideoAdsConfig.adsReloadTime == 2; }));
    EXPECT_EQ(Selected(ads.GetSelectedRewardVideosMediation()), AdsMediationType::MAX);
    // ...and the third moves the selection; the retry then loads from the second provider.
    ASSERT_TRUE(
        f.StepUntil([&] { return Selected(ads.GetSelectedRewardVideosMediation()) == AdsMediationType::ADMOB; }));
    // The count starts again with the move, so the first provider's failures are not held against
    // the second.
    EXPECT_EQ(ads.m_RewardVideoAdsConfig.adsReloadTime, 0);
    EXPECT_TRUE(f.StepUntil([&] { return ads.IsRewardVideoLoaded(); }));
}

TEST(AdsManagerTest, InterstitialLoadFailuresKeepTheSelectionShowFailuresMoveIt) {
    // A load success resets the count, and every showing needs one: show failures can only reach a limit of
    // one in a row, so the limit is one here.
    AdsFixture f(QuickAds({{"max", {{"fill_rate", 0}}}}), nullptr,
                 [](AdsManager& ads) { ads.m_InterstitialAdsConfig.maxReloadTime = 1; });
    AdsManager& ads = f.ads();
    int loadFailures = 0;
    ads.m_InterstitialAdLoadFailCallback = [&] { ++loadFailures; };
    f.WaitForStart();
    // Three failed loads are well past the limit of one set above, so a selection that counted
    // them would have moved by now.
    ASSERT_TRUE(f.StepUntil([&] { return loadFailures >= 3; }));
    EXPECT_EQ(Selected(ads.GetSelectedInterstitialMediation()), AdsMediationType::MAX);

    // Every load now succeeds and every showing fails, which leaves the showing as the only
    // possible cause of the move.
    SetNetwork(f.network(AdsMediationType::MAX), 100, 100);
    ASSERT_TRUE(f.StepUntil([&] { return ads.IsInterstitialAdLoaded(); }));
    ads.ShowInterstitial(nullptr, nullptr, true);
    ASSERT_TRUE(
        f.StepUntil([&] { return Selected(ads.GetSelectedInterstitialMediation()) == AdsMediationType::ADMOB; }));
    // The failed showing used the ad up; the retry loads the next one from the new selection.
    EXPECT_TRUE(f.StepUntil([&] { return ads.IsInterstitialAdLoaded(); }));
    // At least three loads failed earlier in this test, so a count of one shows that this event
    // stands for the failed showing alone.
    EXPECT_EQ(Count(f.EventNames(), "ad_inter_fail"), 1);
}

TEST(AdsManagerTest, CappingStartsOpenAndIsRestartedByAnInterstitialAndByARewardedClose) {
    AdsFixture f(QuickAds());
    AdsManager& ads = f.ads();
    f.WaitForStart();
    // Both kinds are loaded before the first question, so the rewarded video further down needs no
    // wait of its own.
    ASSERT_TRUE(f.StepUntil([&] { return ads.IsInterstitialAdLoaded() && ads.IsRewardVideoLoaded(); }));
    EXPECT_TRUE(ads.IsReadyToShowInterstitial()); // the first interstitial of a run may come at once

    int closed = 0;
    ads.ShowInterstitial([&] { ++closed; }, nullptr, true);
    ASSERT_TRUE(f.StepUntil([&] { return closed == 1; }));
    EXPECT_FALSE(ads.IsReadyToShowInterstitial());
    // The next ad loads on the service's own thread, in real time: wait for it, then count the capping
    // from what is left of it, so that neither depends on how fast the load was.
    ASSERT_TRUE(f.StepUntil([&] { return ads.IsInterstitialAdLoaded(); }));
    const double left = ads.m_InterstitialCappingAdsCooldown;
    ASSERT_GT(left, 1.0) << "the load took nearly the whole capping time";
    // If 55 s are left, this steps 54 s and the answer must still be no; the 1.1 s after it end a
    // tenth of a second past the cooldown. These margins absorb the one frame by which StepSeconds
    // can overshoot.
    f.StepSeconds(left - 1.0);
    EXPECT_FALSE(ads.IsReadyToShowInterstitial()) << "still capped with a second left";
    f.StepSeconds(1.1);
    EXPECT_TRUE(ads.IsReadyToShowInterstitial());

    int earned = 0;
    ads.ShowRewardVideo(
        "AdsRevive", [&] { ++earned; }, nullptr);
    // The cooldown had run out before the video, so a value above zero once the card is gone was
    // set by the rewarded close.
    ASSERT_TRUE(f.StepUntil([&] { return !f.card().IsPresenting() && ads.m_InterstitialCappingAdsCooldown > 0; }));
    EXPECT_EQ(earned, 1);
    EXPECT_FALSE(ads.IsReadyToShowInterstitial());

    const auto names = f.EventNames();
    EXPECT_EQ(Count(names, "ad_inter_show"), 1);
    EXPECT_EQ(Count(names, "ads_reward_show"), 1);
    EXPECT_EQ(Count(names, "ads_reward_complete"), 1);
    // The test asks five times whether an interstitial may be shown. The first and the fourth
    // answers are yes, which makes two events; the direct ShowInterstitial call adds none.
    EXPECT_EQ(Count(names, "ad_inter_click"), 2); // every question past the cooldown, none while capped
}

TEST(AdsManagerTest, NoVideoLoadedMeansNothingShownNoCallbackNoEvent) {
    // Neither provider ever fills, so moving the selection to the other one cannot produce a video
    // either.
    AdsFixture f(QuickAds({{"max", {{"fill_rate", 0}}}, {"admob", {{"fill_rate", 0}}}}));
    AdsManager& ads = f.ads();
    int calls = 0;
    ads.ShowRewardVideo(
        "AdsRevive", [&] { ++calls; }, [&] { ++calls; }); // before set-up
    f.WaitForStart();
    f.Step(30);
    ads.ShowRewardVideo(
        "AdsRevive", [&] { ++calls; }, [&] { ++calls; });
    f.Step(30);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(f.card().IsPresenting());
    // A search from the back that starts at position 0 can match only at the beginning, so this
    // tests for a prefix: "ads_reward_show" would give 0 and fail.
    for (const std::string& name : f.EventNames()) EXPECT_EQ(name.rfind("ads_reward", 0), std::string::npos) << name;
}

// The two counts place the payment in time: 1, 1 means in the frame of the report, 0, 1 one frame
// later, and 0, 0 only at the close. Whatever the row, the total after the close is one.
struct EarnCase {
    AdsMediationType provider;
    const char* platform;
    int earnedWhenReported; // successes seen in the frame the reward report is handled
    int earnedNextFrame;
};

class EarnedPathTest : public ::testing::TestWithParam<EarnCase> {};

TEST_P(EarnedPathTest, PaysOnceAtTheReportOrTheNextFrameOrAtTheClose) {
    const EarnCase c = GetParam();
    // The provider is chosen by its enum value before the start, so the whole run goes through
    // that provider's adapter.
    AdsFixture f(QuickAds({{"platform", c.platform}}), nullptr,
                 [&](AdsManager& ads) { ads.m_RewardVideoAdsConfig.currentAdsID = static_cast<int>(c.provider); });
    // The ad stays up until PressClose, which keeps a payment at the close apart from an earlier
    // one.
    f.card().autoplay = false;
    AdsManager& ads = f.ads();
    int earned = 0, closed = 0;
    ads.m_RewardedVideoCloseCallback = [&] { ++closed; };
    f.WaitForStart();
    ads.RequestRewardBasedVideo(); // the second provider loads only when asked
    ASSERT_TRUE(f.StepUntil([&] { return ads.IsRewardVideoLoaded(); }));
    ads.ShowRewardVideo(
        "Win_Spin", [&] { ++earned; }, nullptr);

    AdsMediationController* adapter = ads.GetSelectedRewardVideosMediation();
    // StepUntil looks again after every frame, so it stops right after the one in which the flag
    // was set. The next line therefore reads the count of that same frame; a step in between would
    // blur the first two columns of the table.
    ASSERT_TRUE(f.StepUntil([&] { return adapter->m_IsWatchSuccess; }));
    EXPECT_EQ(earned, c.earnedWhenReported);
    f.Step();
    EXPECT_EQ(earned, c.earnedNextFrame);
    f.card().PressClose();
    ASSERT_TRUE(f.StepUntil([&] { return closed == 1; }));
    // A payment made both at the report and at the close would show up as two within these frames.
    f.Step(5);
    EXPECT_EQ(earned, 1);
    const auto events = f.Events();
    const auto complete =
        std::find_if(events.begin(), events.end(), [](const json& e) { return e["event"] == "ads_reward_complete"; });
    ASSERT_NE(complete, events.end());
    // Compares the whole object, so an added parameter fails as much as a wrong placement.
    EXPECT_EQ((*complete)["params"], json({{"placement", "Win_Spin"}}));
}

TEST_P(EarnedPathTest, ClosingEarlyPaysNothing) {
    const EarnCase c = GetParam();
    AdsFixture f({{"platform", c.platform}, {"video_seconds", 30}, {"close_button_seconds", 0.1}}, nullptr,
                 [&](AdsManager& ads) { ads.m_RewardVideoAdsConfig.currentAdsID = static_cast<int>(c.provider); });
    f.card().autoplay = false;
    AdsManager& ads = f.ads();
    int earned = 0, closed = 0;
    ads.m_RewardedVideoCloseCallback = [&] { ++closed; };
    f.WaitForStart();
    ads.RequestRewardBasedVideo();
    ASSERT_TRUE(f.StepUntil([&] { return ads.IsRewardVideoLoaded(); }));
    ads.ShowRewardVideo(
        "AdsRevive", [&] { ++earned; }, nullptr);
    ASSERT_TRUE(f.StepUntil([&] { return f.card().IsCloseButtonShown(); }));
    EXPECT_TRUE(engine::Audio::Current().IsHeld(engine::AudioHold::FullScreenAd)) << "the game is silent under an ad";
    f.card().PressClose();
    // No frame runs between the press and this check: the sound comes back with the press itself
    // and does not wait for the close callback.
    EXPECT_FALSE(engine::Audio::Current().IsHeld());
    ASSERT_TRUE(f.StepUntil([&] { return closed == 1; }));
    // Some adapters pay a frame late or only at the close, so the zero is checked after a few more
    // frames.
    f.Step(5);
    EXPECT_EQ(earned, 0);
    EXPECT_EQ(Count(f.EventNames(), "ads_reward_complete"), 0);
}

// The last argument names the cases MaxAndroid, MaxIPhone, AdmobAndroid and AdmobIPhone. Names
// must be unique and hold only letters, digits and underscores, so a new platform needs a name of
// its own here.
INSTANTIATE_TEST_SUITE_P(ProvidersAndPlatforms, EarnedPathTest,
                         ::testing::Values(EarnCase{AdsMediationType::MAX, "android", 1, 1},
                                           EarnCase{AdsMediationType::MAX, "iphone", 0, 1},
                                           EarnCase{AdsMediationType::ADMOB, "android", 0, 1},
                                           EarnCase{AdsMediationType::ADMOB, "iphone", 0, 0}),
                         [](const auto& info) {
                             return std::string(info.param.provider == AdsMediationType::MAX ? "Max" : "Admob") +
                                    (info.param.platform[0] == 'a' ? "Android" : "IPhone");
                         });

TEST(AdsManagerTest, SecondProviderWalksThroughItsUnitIdsAndWrapsAround) {
    std::mutex lock; // outlives the fixture, whose network thread reports into it
    std::vector<std::string> failedUnits;
    AdsFixture f(QuickAds({{"admob", {{"fill_rate", 0}}}}), nullptr,
                 [](AdsManager& ads) { ads.m_InterstitialAdsConfig.currentAdsID = 1; });
    // The cast also proves the selection: it gives null unless the interstitial provider chosen
    // above is the second one.
    auto* admob = dynamic_cast<AdmobMediationController*>(f.ads().GetSelectedInterstitialMediation());
    ASSERT_NE(admob, nullptr);
    // Replaced before the first frame, so the very first request already uses "first".
    admob->m_AdmobID_Intertitials.ids = {"first", "second", "third"};
    const int listener = f.network(AdsMediationType::ADMOB).Subscribe([&](const AdReport& r) {
        if (r.format != AdFormat::Interstitial || r.kind != AdReport::Kind::LoadFailed) return;
        std::lock_guard guard(lock);
        failedUnits.push_back(r.unitId);
    });
    f.WaitForStart();
    // The condition runs on the test thread while the network's thread may be adding to the list,
    // so it takes the same lock as the listener.
    ASSERT_TRUE(f.StepUntil([&] {
        std::lock_guard guard(lock);
        return failedUnits.size() >= 4;
    }));
    f.network(AdsMediationType::ADMOB).Unsubscribe(listener);
    // More than four failures may have arrived, so only the first four are compared. The fourth
    // being "first" again is the wrap.
    EXPECT_EQ(std::vector<std::string>(failedUnits.begin(), failedUnits.begin() + 4),
              (std::vector<std::string>{"first", "second", "third", "first"}));
}

} // namespace
} // namespace game::SDK
