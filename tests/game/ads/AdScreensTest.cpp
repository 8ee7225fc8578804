// The screens' ad buttons: revive for a rewarded video, the end screen's ad claim and its interstitials.

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/TempDir.h"
#include "game/ads/AdsManager.h"
#include "game/ads/FirebaseManager.h"
#include "game/ads/demo/DemoAdService.h"
#include "game/gamedata/GameData.h"
#include "game/match/MatchData.h"
#include "game/profile/PlayerData.h"
#include "game/screens/UICEndGame.h"
#include "game/screens/UICRevive.h"
#include "game/screens/UI_Game.h"
#include "game/services/AnalyticsService.h"
#include "app/ServiceLayer.h"
#include "game/util/EventBus.h"
#include "game/util/Singleton.h"
#include "support/ArenaFixture.h"

namespace game {
namespace {

// Each test runs the screens in an arena and the services on a temporary folder of its own. The ad
// settings, the preferences and the analytics log share that folder, so counts read from the log
// start from nothing in every test.
class AdScreensTest : public ::testing::Test {
protected:
    AdScreensTest() : store(dir.Path() / "prefs.sqlite") {
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete on disk before the service layer is given the folder.
        std::ofstream(dir.Path() / SDK::DemoAdSettings::kFileName)
            << R"({"video_seconds": 0.2, "close_button_seconds": 0.1,
                   "max": {"load_seconds": 0}, "admob": {"load_seconds": 0}})";
        engine::GameObject& services = arena.engine().scenes().CreateGameObject("Services");
        services.AddComponent<PlayerData>(store);
        services.AddComponent<SDK::EventManager>();
        SDK::AddServiceLayer(
            services, {.dataDir = FINBLADE_TEST_DATA_DIR "/data", .profileDir = dir.Path(), .adsAutoplay = true});
        profile().SetIsFirstTimeOpen(true); // a player past the first start: the menu waits for Play
    }
    UI_Game& ui() { return Singleton<UI_Game>::Instance(); }
    PlayerData& profile() { return PlayerData::Instance(); }
    SDK::AdsManager& ads() { return SDK::AdsManager::Instance(); }
    SDK::DemoAdCard& card() { return SDK::DemoAdService::Instance().card(); }

    // Checks the condition before each frame, so one that already holds costs no frame, and once
    // more after the last. The sleep gives the service threads real time to work: 3000 frames
    // leave them at least 0.6 s.
    bool StepUntil(const std::function<bool()>& done, int maxFrames = 3000) {
        for (int i = 0; i < maxFrames && !done(); ++i) {
            arena.Step();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return done();
    }
    // Flushes the log and reads the whole file again, so the result counts everything since the
    // test began and not since the last call. The event name is compared first because other
    // events may have no placement, and looking up a missing key in a const JSON object is not
    // allowed.
    int Completed(const std::string& placement) {
        SDK::AnalyticsService::Instance().Flush();
        std::ifstream in(dir.Path() / SDK::AnalyticsService::kFileName);
        int n = 0;
        for (std::string line; std::getline(in, line);) {
            const auto e = nlohmann::json::parse(line);
            n += e["event"] == "ads_reward_complete" && e["params"]["placement"] == placement;
        }
        return n;
    }

    ArenaFixture arena;
    // Declared before the store, whose file path is built from it in the constructor's initializer
    // list.
    engine::test::TempDir dir;
    engine::PreferenceStore store;
};

TEST_F(AdScreensTest, ReviveWatchesAdsReviveAndRevivesOnlyAfterTheVideo) {
    int revived = 0, lost = 0;
    auto* revive = ui().OpenUI<UICRevive>(UIID::UICRevive);
    revive->Setup([&](bool) { ++revived; }, [&](bool) { ++lost; });
    revive->OnClickRevive(); // no video yet: nothing happens, the skip button stays the way out
    arena.Step(30);
    EXPECT_EQ(revived, 0);
    EXPECT_TRUE(ui().IsOpenedUI(UIID::UICRevive));
    // Analytics drop what comes before readiness, which arrives from another thread.
    ASSERT_TRUE(StepUntil([] { return SDK::FirebaseManager::Instance().IsFirebaseReady(); }));

    revive = ui().OpenUI<UICRevive>(UIID::UICRevive);
    revive->Setup([&](bool) { ++revived; }, [&](bool) { ++lost; });
    ASSERT_TRUE(StepUntil([&] { return ads().IsRewardVideoLoaded(); }));
    revive->OnClickRevive();
    EXPECT_EQ(revived, 0) << "nothing is granted before the video is watched";
    ASSERT_TRUE(StepUntil([&] { return revived == 1; }));
    EXPECT_FALSE(ui().IsOpenedUI(UIID::UICRevive));
    // Thirty more frames would bring out a second revive or a late loss; both counters are read
    // only after them.
    arena.Step(30);
    EXPECT_EQ(revived, 1);
    EXPECT_EQ(lost, 0);
    EXPECT_EQ(Completed("AdsRevive"), 1);
}

TEST_F(AdScreensTest, AReviveScreenClosedDuringTheVideoRevivesNothing) {
    // Without this wait the completion event could be dropped, and the count this test relies on
    // would stay at zero.
    ASSERT_TRUE(StepUntil([] { return SDK::FirebaseManager::Instance().IsFirebaseReady(); }));
    int revived = 0;
    auto* revive = ui().OpenUI<UICRevive>(UIID::UICRevive);
    revive->Setup([&](bool) { ++revived; }, [](bool) {});
    ASSERT_TRUE(StepUntil([&] { return ads().IsRewardVideoLoaded(); }));
    revive->OnClickRevive();
    // The screen is closed only once the card is up. Closing it earlier would test a video that
    // never started instead of one that outlives its screen.
    ASSERT_TRUE(StepUntil([&] { return card().IsPresenting(); }));
    ui().CloseUI(UIID::UICRevive); // the match went on without it (it ended, or the player went home)
    // The reward is paid, and then logged, once the service reports it from its own thread.
    ASSERT_TRUE(StepUntil([&] { return Completed("AdsRevive") == 1; })) << "the video was watched to the end";
    EXPECT_EQ(revived, 0) << "but the screen that asked for it is gone";
}

TEST_F(AdScreensTest, EndScreenAdClaimPaysTheMultiplierTimesTheTotal) {
    arena.matchData().InitGame(50);
    ASSERT_TRUE(StepUntil([] { return SDK::FirebaseManager::Instance().IsFirebaseReady(); }));
    // Both endings run in the same arena and add to the same log. Their placements differ,
    // Win_Spin and Lose_Spin, which is why each count can be exactly one.
    for (const bool win : {true, false}) {
        auto* end = ui().OpenUI<UICEndGame>(UIID::UICEndGame);
        end->Setup(win, 1, 0, 0, 100);
        // The first pass uses its video up, so the second has to wait for another to load.
        ASSERT_TRUE(StepUntil([&] { return ads().IsRewardVideoLoaded(); }));
        // Read after Setup and just before the click, so the difference holds only what the claim
        // adds.
        const int before = profile().GetGold();
        end->OnClickButtonClaimBonus();
        ASSERT_TRUE(StepUntil([&] { return ui().IsOpenedUI(UIID::UICMainMenu); }, 6000));
        const int paid = profile().GetGold() - before;
        EXPECT_EQ(paid, end->m_CoinGainBonus);
        // The multiplier is not fixed, so the payment is checked by its shape. With a total of
        // 100, a payment of 300 passes: no remainder and a factor of 3. 250 fails on the
        // remainder, and 600 fails the upper bound of 5.
        EXPECT_EQ(paid % end->m_TotalCoinGain, 0);
        EXPECT_GE(paid / end->m_TotalCoinGain, 2);
        EXPECT_LE(paid / end->m_TotalCoinGain, 5);
        EXPECT_EQ(Completed(win ? "Win_Spin" : "Lose_Spin"), 1);
        // Left open, the menu would end the next pass's wait at once, before its video had paid.
        ui().CloseUI(UIID::UICMainMenu);
    }
}

TEST_F(AdScreensTest, ClaimAndHomeShowAnInterstitialWhenTheCappingAllows) {
    arena.matchData().InitGame(50);
    ASSERT_TRUE(StepUntil([&] { return ads().IsInterstitialAdLoaded(); }));
    auto* end = ui().OpenUI<UICEndGame>(UIID::UICEndGame);
    end->Setup(true, 1, 0, 0, 100);
    end->OnClickButtonClaim();
    // No frame runs between the click and these checks: the menu and the ad both come up within
    // the click itself.
    EXPECT_TRUE(ui().IsOpenedUI(UIID::UICMainMenu));
    EXPECT_TRUE(card().IsPresenting());
    EXPECT_EQ(card().format(), SDK::AdFormat::Interstitial);
    ASSERT_TRUE(StepUntil([&] { return !card().IsPresenting(); }));
    // With another ad ready, Home showing none can only be due to the capping and not to a lack of
    // ads.
    ASSERT_TRUE(StepUntil([&] { return ads().IsInterstitialAdLoaded(); }));

    // Capped for the next minute: Home shows none.
    ui().CloseUI(UIID::UICMainMenu);
    end = ui().OpenUI<UICEndGame>(UIID::UICEndGame);
    end->Setup(false, 3, 0, 0, 100);
    end->OnClickButtonHome();
    EXPECT_TRUE(ui().IsOpenedUI(UIID::UICMainMenu));
    EXPECT_FALSE(card().IsPresenting());
}

} // namespace
} // namespace game
