#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include "AdsFixture.h"
#include "engine/input/Input.h"
#include "game/ads/AppOpenAdsManager.h"

namespace game::SDK {
namespace {

using nlohmann::json;
using namespace std::chrono_literals;

struct FakeUtc {
    std::chrono::system_clock::time_point now{std::chrono::system_clock::time_point{} + 1'000'000h};
};

// The autoplayed card closes once its close button shows. The ad's "displayed" report reaches the
// manager through the main-thread queue, so under load a short close delay can pass before it and the
// manager is never seen showing; a long one keeps the ad up until the test has looked.
const nlohmann::json kAdStaysUp = {{"close_button_seconds", 60}};

bool ShowsAppOpen(AdsFixture& f) { return f.card().IsPresenting(); }

// Steps until the app-open ad has loaded (and the remote values are read).
AppOpenAdsManager& Ready(AdsFixture& f, FakeUtc& clock) {
    AppOpenAdsManager& aoa = AppOpenAdsManager::Instance();
    aoa.m_UtcNow = [&clock] { return clock.now; };
    f.WaitForStart();
    EXPECT_TRUE(f.StepUntil([&] { return aoa.HasLoadedAd() && aoa.m_UpdateRemoteConfigSuccess; }));
    return aoa;
}

TEST(AppOpenAdsManagerTest, ShowsOnReturnOnlyAfterLongEnoughAway) {
    FakeUtc clock;
    AdsFixture f(kAdStaysUp, {{"remote_aoa_active", true}});
    AppOpenAdsManager& aoa = Ready(f, clock);

    aoa.OnApplicationPause(true);
    clock.now += 10s;
    aoa.OnApplicationPause(false);
    f.Step(5);
    EXPECT_FALSE(ShowsAppOpen(f)) << "10 s away is less than the 15 s needed";

    aoa.OnApplicationPause(true);
    clock.now += 20s;
    aoa.OnApplicationPause(false);
    EXPECT_TRUE(f.StepUntil([&] { return aoa.m_IsShowingAd; })) << "the first ad of a run is available at once";
}

// The engine tells the manager of the app going away and coming back.
TEST(AppOpenAdsManagerTest, TheEngineTellsItOfTheReturn) {
    FakeUtc clock;
    AdsFixture f(kAdStaysUp, {{"remote_aoa_active", true}});
    AppOpenAdsManager& aoa = Ready(f, clock);
    SDL_Event away{};
    away.type = SDL_APP_DIDENTERBACKGROUND;
    engine::Engine& engine = engine::Engine::Current();
    engine.input().HandleEvent(away);
    engine.Frame(); // the whole frame, where the engine notices the change
    clock.now += 20s;
    SDL_Event back{};
    back.type = SDL_APP_DIDENTERFOREGROUND;
    engine.input().HandleEvent(back);
    engine.Frame();
    EXPECT_TRUE(f.StepUntil([&] { return aoa.m_IsShowingAd; }));
}

TEST(AppOpenAdsManagerTest, RemoteSwitchOffMeansNoAppOpenAdEver) {
    FakeUtc clock;
    AdsFixture f(json::object(), {{"remote_aoa_active", false}, {"remote_aoa_show_first_time_active", true}});
    AppOpenAdsManager& aoa = Ready(f, clock);
    aoa.OnApplicationPause(true);
    clock.now += 1h;
    aoa.OnApplicationPause(false);
    f.Step(60);
    EXPECT_FALSE(ShowsAppOpen(f));
}

TEST(AppOpenAdsManagerTest, FirstLoadAdShowsOnceWhileTheGameStillLoads) {
    for (const bool loadingEnded : {false, true}) {
        SCOPED_TRACE(loadingEnded ? "the loading screen ended first" : "still loading");
        AdsFixture f(kAdStaysUp, {{"remote_aoa_active", true}, {"remote_aoa_show_first_time_active", true}});
        AppOpenAdsManager& aoa = AppOpenAdsManager::Instance();
        aoa.m_IsDoneShowAdsFirstTime = loadingEnded;
        f.WaitForStart();
        const bool shown = f.StepUntil([&] { return aoa.m_IsShowingAd; }, 120);
        EXPECT_EQ(shown, !loadingEnded);
        EXPECT_TRUE(aoa.m_IsDoneShowAdsFirstTime);
    }
}

} // namespace
} // namespace game::SDK
