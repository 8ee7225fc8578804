#include "app/StartupScene.h"

#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <vector>

#include "app/FirstScene.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/LogCapture.h"
#include "engine/platform/TempDir.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsManager.h"
#include "game/ads/AppOpenAdsManager.h"
#include "game/ads/FirebaseManager.h"
#include "game/gamedata/GameData.h"
#include "game/menus/UICMainMenu.h"
#include "game/profile/PlayerData.h"
#include "game/screens/UI_Game.h"
#include "game/screens/UiStyle.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/PushNotificationManager.h"
#include "game/util/EventBus.h"
#include "game/util/SimplePool.h"

namespace game::SDK {
namespace {

std::vector<const void*> Services() {
    return {&PlayerData::Instance(),
            &GameData::Instance(),
            &ServiceSingleton<game::EventManager>::Instance(),
            &ServiceSingleton<SDK::EventManager>::Instance(),
            &AdsManager::Instance(),
            &AppOpenAdsManager::Instance(),
            &FirebaseManager::Instance(),
            &AnalyticsManager::Instance(),
            &PushNotificationManager::Instance()};
}

// "0%" to "100%" as its number; -1 for anything else (a fraction, a sign, a leading zero).
int WholePercent(const std::string& text) {
    const std::string digits = text.substr(0, text.size() - 1);
    if (text.size() < 2 || text.back() != '%' || (digits.size() > 1 && digits[0] == '0')) return -1;
    if (!std::all_of(digits.begin(), digits.end(), [](unsigned char c) { return std::isdigit(c); })) return -1;
    const int value = std::stoi(digits);
    return value <= 100 ? value : -1;
}

/// A real start: the start-up scene with every service, its loading screen and the main scene behind it.
class StartupSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        SimplePool::Clear();
        engine::Sprites::SetRoot(FINBLADE_TEST_DATA_DIR "/assets");
        m_Engine = std::make_unique<engine::Engine>(engine::EngineOptions{.headless = true});
    }
    void Start(bool skipIntro) {
        BuildStartupScene({.dataDir = FINBLADE_TEST_DATA_DIR "/data",
                           .preferencesFile = m_Dir.Path() / "prefs.sqlite",
                           .profileDir = m_Dir.Path(),
                           .adsAutoplay = true},
                          {.autoplay = true}, skipIntro);
    }
    // The game closed and started again on the same profile.
    void Restart(bool skipIntro) {
        m_Engine.reset();
        SimplePool::Clear();
        m_Engine = std::make_unique<engine::Engine>(engine::EngineOptions{.headless = true});
        Start(skipIntro);
    }
    void TearDown() override {
        m_Engine.reset();
        SimplePool::Clear();
    }
    bool MainSceneActive() { return m_Engine->scenes().activeScene().name() == kMainScene; }
    FirstScene* first() { return engine::SceneManager::Current().FindObjectOfType<FirstScene>(); }

    engine::test::TempDir m_Dir;
    std::unique_ptr<engine::Engine> m_Engine;
};

TEST_F(StartupSceneTest, BarCountsWholePercentAndTheMainSceneWaitsForItsEnd) {
    engine::test::LogCapture log;
    Start(false);
    const std::vector<const void*> before = Services();
    for (const void* service : before) EXPECT_NE(service, nullptr);
    FirstScene* screen = first();
    ASSERT_NE(screen, nullptr);
    const engine::Text& text = *screen->m_TextProgress;

    std::vector<int> shown;
    while (!MainSceneActive() && engine::Time::time < 10) {
        m_Engine->Frame();
        if (MainSceneActive()) break;
        const int value = WholePercent(text.text);
        ASSERT_GE(value, 0) << text.text;
        if (shown.empty() || shown.back() != value) shown.push_back(value);
    }
    // The load itself was done within frames, yet the scene waited for the second and the whole bar.
    EXPECT_GE(engine::Time::time, FirstScene::kStartDelay + FirstScene::kBarSeconds);
    EXPECT_LT(engine::Time::time, FirstScene::kStartDelay + FirstScene::kBarSeconds + 0.2);
    ASSERT_TRUE(MainSceneActive());
    EXPECT_EQ(shown.front(), 0);
    EXPECT_EQ(shown.back(), 100);
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
    EXPECT_GT(shown.size(), 50u); // it counts, it does not jump

    // The main scene's first frame is drawn under the finished bar; then the loading screen goes.
    EXPECT_TRUE(screen->gameObject().activeSelf());
    m_Engine->Frame();
    EXPECT_EQ(Services(), before); // the same objects, kept across the change
    EXPECT_TRUE(AppOpenAdsManager::Instance().m_IsDoneShowAdsFirstTime);
    EXPECT_FALSE(screen->gameObject().activeSelf());
    const auto lines = log.Messages(spdlog::level::info);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Change Scene Success"), 1);
}

// The loading page lies over the main menu until it goes: the frame that hands over shows the page, not the
// menu's first frame under it (the page sets its high sort order after its canvas is enabled).
TEST_F(StartupSceneTest, TheLoadingPageIsDrawnOverTheMainMenuUntilItGoes) {
    Start(true); // a profile's first start goes into a match; the second shows the menu
    for (int i = 0; i < 10 && !MainSceneActive(); ++i) m_Engine->Frame();
    m_Engine->Frame();
    m_Engine.reset();
    SimplePool::Clear();
    m_Engine = std::make_unique<engine::Engine>(engine::EngineOptions{.headless = true, .offscreenRenderer = true});
    Start(true);
    for (int i = 0; i < 10 && !MainSceneActive(); ++i) m_Engine->Frame();
    ASSERT_TRUE(MainSceneActive());
    ASSERT_TRUE(first() != nullptr);
    UI_Game& ui = *engine::SceneManager::Current().FindObjectOfType<UI_Game>();
    auto* menu = ui.GetUI<UICMainMenu>(UIID::UICMainMenu);
    ASSERT_TRUE(menu && ui.IsOpenedUI(UIID::UICMainMenu));
    // Where the menu's settings button is drawn, the page's plain colour shows.
    const engine::ScreenRect button = menu->m_SettingButton->rectTransform().ScreenRectangle();
    m_Engine->renderer()->Render(engine::SceneManager::Current()); // a headless frame draws nothing by itself
    Uint32 argb = 0;
    const SDL_Rect at{static_cast<int>(button.x + button.w / 2), static_cast<int>(button.y + button.h / 2), 1, 1};
    SDL_RenderReadPixels(m_Engine->renderer()->handle(), &at, SDL_PIXELFORMAT_ARGB8888, &argb, 4);
    const glm::vec4 page = ui::kOutline * 255.0f;
    EXPECT_EQ(argb & 0xffffff, (Uint32(std::lround(page.r)) << 16) | (Uint32(std::lround(page.g)) << 8) |
                                   Uint32(std::lround(page.b)));
}

// The second start of a profile (the first goes straight into a match) ends on the main menu, which takes
// real taps: the autoplay's press on Play opens the match's loading screen.
TEST_F(StartupSceneTest, SkipIntroReachesAMainMenuThatTakesInput) {
    Start(true);
    for (int i = 0; i < 10 && !MainSceneActive(); ++i) m_Engine->Frame();
    ASSERT_TRUE(MainSceneActive());
    m_Engine->Frame();
    EXPECT_EQ(first(), nullptr); // inactive: no longer found

    Restart(true);
    for (int i = 0; i < 10 && !MainSceneActive(); ++i) m_Engine->Frame();
    ASSERT_TRUE(MainSceneActive());
    UI_Game& ui = *engine::SceneManager::Current().FindObjectOfType<UI_Game>();
    ASSERT_TRUE(ui.IsOpenedUI(UIID::UICMainMenu));
    for (int i = 0; i < 120 && !ui.IsOpenedUI(UIID::UICLoadingMatch); ++i) m_Engine->Frame();
    EXPECT_TRUE(ui.IsOpenedUI(UIID::UICLoadingMatch));
}

// The start-up wires the ads to the profile: a rewarded video watched to the end counts for the daily quests.
TEST_F(StartupSceneTest, AWatchedVideoCountsTowardTheDailyQuests) {
    Start(true);
    const auto watched = [] {
        for (const auto& quest : PlayerData::Instance().GetSavedDailyQuests())
            if (quest->GetTargetID() == MissionTargetID::WATCH_VIDEO) return quest->GetCollected();
        return -1;
    };
    ASSERT_EQ(watched(), 0);
    ASSERT_TRUE(AdsManager::Instance().m_OnRewardVideoWatched);
    AdsManager::Instance().m_OnRewardVideoWatched();
    EXPECT_EQ(watched(), 1);
}

} // namespace
} // namespace game::SDK
