// The screens around a match: the end screen's pay, the revive countdown, the pause that stops the match,
// the loading roster, the reward flyers.

#include <gtest/gtest.h>

#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/TempDir.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/characters/Character.h"
#include "game/gamedata/GameData.h"
#include "game/match/GameManager.h"
#include "game/match/MatchData.h"
#include "game/profile/PlayerData.h"
#include "game/screens/UICEndGame.h"
#include "game/screens/UICLoadingMatch.h"
#include "game/screens/UICPause.h"
#include "game/screens/UICRevive.h"
#include "game/screens/UIFlyer.h"
#include "game/screens/UILoadingInfor.h"
#include "game/screens/UIRank.h"
#include "game/screens/UI_Game.h"
#include "game/util/Singleton.h"
#include "support/ArenaFixture.h"

namespace game {
namespace {

class MatchScreensTest : public ::testing::Test {
protected:
    MatchScreensTest() : store(dir.Path() / "prefs.sqlite") {
        arena.engine().scenes().CreateGameObject("Profile").AddComponent<PlayerData>(store);
        profile().SetIsFirstTimeOpen(true); // a player past the first start: the menu waits for Play
    }
    UI_Game& ui() { return Singleton<UI_Game>::Instance(); }
    PlayerData& profile() { return PlayerData::Instance(); }

    ArenaFixture arena;
    engine::test::TempDir dir;
    engine::PreferenceStore store;
};

TEST_F(MatchScreensTest, EndScreenPaysTheMatchGoldWithTheWinOrATruncatedThirdOfIt) {
    EXPECT_EQ(UICEndGame::ResultBonus(500, false), 166);
    EXPECT_EQ(UICEndGame::ResultBonus(500, true), 500);
    const int winGold = arena.gameData().GetBonusWinGold();
    arena.matchData().InitGame(50); // the kill table lists the roster
    for (const bool win : {true, false}) {
        auto* end = ui().OpenUI<UICEndGame>(UIID::UICEndGame);
        end->Setup(win, 2, 3, 1, 40);
        EXPECT_EQ(end->m_TotalCoinGain, 40 + (win ? winGold : winGold / 3));
        EXPECT_EQ(end->m_TextCoinGain->text, std::to_string(end->m_TotalCoinGain));
        EXPECT_EQ(end->m_TextHightestScore->text, "HIGHEST RANK: 2");
        EXPECT_EQ(end->m_WinBanner->activeSelf(), win);
        EXPECT_EQ(end->m_LoseBanner->activeSelf(), !win);
        EXPECT_EQ(end->m_UIKillRankGroup->activeSelf(), win);
        const int before = profile().GetGold();
        end->OnClickButtonClaim();
        EXPECT_EQ(profile().GetGold(), before + end->m_TotalCoinGain);
        EXPECT_FALSE(ui().IsOpenedUI(UIID::UICEndGame));
        EXPECT_TRUE(ui().IsOpenedUI(UIID::UICMainMenu));
        ui().CloseUI(UIID::UICMainMenu);
    }
}

TEST_F(MatchScreensTest, TheSwingingArrowPicksTheMultiplierOfItsSector) {
    auto* end = ui().OpenUI<UICEndGame>(UIID::UICEndGame);
    end->Setup(true, 1, 0, 0, 700 - arena.gameData().GetBonusWinGold()); // a total of 700
    ASSERT_EQ(end->m_TotalCoinGain, 700);
    const struct {
        float at;
        int multiplier;
    } cases[] = {{0.0f, 2}, {0.99f, 2}, {1.0f, 3}, {3.5f, 5}, {5.2f, 3}, {6.99f, 2}, {7.0f, 2}};
    for (const auto& c : cases) {
        end->m_CurrentResult = c.at;
        end->UpdateSpinArrow();
        EXPECT_EQ(end->m_CoinGainBonus, c.multiplier * 700) << c.at;
        EXPECT_EQ(end->m_TextBonus->text, "CLAIM X" + std::to_string(c.multiplier)) << c.at;
    }
    EXPECT_FLOAT_EQ(end->m_SpinArrow->rotation, end->m_MaxAngleSpin); // the far end of the arc
    // The swing runs by itself once open: it passes through the middle within its second.
    float highest = 0.0f;
    for (int i = 0; i < 70; ++i) {
        arena.Step();
        highest = std::max(highest, end->m_CurrentResult);
    }
    EXPECT_GT(highest, 6.5f);
    EXPECT_TRUE(end->m_ButtonWatchClaim->IsInteractable()); // without a video a press does nothing
}

TEST_F(MatchScreensTest, TheWinTableListsTheMostKillsFirstAndThePlayersPlace) {
    MatchData& match = arena.matchData();
    match.InitGame(50);
    for (std::size_t i = 0; i < match.m_CharacterIngameDataList.size(); ++i)
        match.m_CharacterIngameDataList[i]->m_Kill = static_cast<int>(i); // the player (first) has none
    auto* end = ui().OpenUI<UICEndGame>(UIID::UICEndGame);
    end->Setup(true, 1, 0, 0, 0);
    const int size = match.m_CharacterCount();
    EXPECT_EQ(end->m_UIKillRank[0]->m_Score->text, std::to_string(size - 1));
    EXPECT_EQ(end->m_TextKillRank->text, "Kill Rank: " + std::to_string(size));
}

TEST_F(MatchScreensTest, ReviveCountsDownFiveSecondsAndLosesWithoutAPress) {
    std::optional<bool> lost;
    bool revived = false;
    auto* revive = ui().OpenUI<UICRevive>(UIID::UICRevive);
    revive->Setup([&](bool) { revived = true; }, [&](bool isWin) { lost = isWin; });
    EXPECT_FALSE(revive->m_LoseitButton->gameObject().activeSelf()); // no way out for the first 2 seconds
    EXPECT_TRUE(revive->m_ReviveButton->IsInteractable());           // without a video a press does nothing
    arena.StepSeconds(0.45f);
    EXPECT_FLOAT_EQ(revive->m_Time, UICRevive::kSeconds); // the first tick comes after half a second
    arena.StepSeconds(1.6f);
    EXPECT_TRUE(revive->m_LoseitButton->gameObject().activeSelf());
    EXPECT_EQ(revive->m_TimeText->text, "3");
    arena.StepSeconds(3.35f);
    EXPECT_FALSE(lost.has_value()); // 5.4 s after opening
    arena.StepSeconds(0.2f);
    ASSERT_TRUE(lost.has_value());
    EXPECT_FALSE(*lost);
    EXPECT_FALSE(revived);
    EXPECT_FALSE(ui().IsOpenedUI(UIID::UICRevive));
}

TEST_F(MatchScreensTest, SkippingTheReviveLosesAtOnceAndReopeningHidesTheSkipAgain) {
    int losses = 0;
    auto* revive = ui().OpenUI<UICRevive>(UIID::UICRevive);
    revive->Setup([](bool) {}, [&](bool) { ++losses; });
    arena.StepSeconds(2.1f);
    revive->LoseIt();
    EXPECT_EQ(losses, 1);
    arena.StepSeconds(4.0f);
    EXPECT_EQ(losses, 1); // the countdown died with the screen
    revive = ui().OpenUI<UICRevive>(UIID::UICRevive);
    revive->Setup([](bool) {}, [&](bool) { ++losses; });
    EXPECT_FALSE(revive->m_LoseitButton->gameObject().activeSelf());
}

TEST_F(MatchScreensTest, PauseStopsTheMatchUntilResumed) {
    arena.matchData().InitGame(50);
    arena.gameManager().StartGame();
    arena.StepSeconds(1.0f);
    ui().OpenUI(UIID::UICPause);
    const float clock = arena.gameManager().m_TimePlay;
    const glm::vec3 where = arena.matchData().m_PlayerCharacter->transform().position();
    for (int i = 0; i < 60; ++i) arena.Step();
    EXPECT_FLOAT_EQ(arena.gameManager().m_TimePlay, clock);
    EXPECT_EQ(arena.matchData().m_PlayerCharacter->transform().position(), where);
    ui().GetUI<UICPause>(UIID::UICPause)->OnClickResume();
    for (int i = 0; i < 30; ++i) arena.Step();
    EXPECT_LT(arena.gameManager().m_TimePlay, clock);
    // Home leaves the match for the menu, and the clock runs again for the next one.
    ui().OpenUI<UICPause>(UIID::UICPause)->OnClickHome();
    EXPECT_FALSE(arena.gameManager().m_IsStartPlay);
    EXPECT_TRUE(ui().IsOpenedUI(UIID::UICMainMenu));
    EXPECT_FALSE(ui().IsOpenedUI(UIID::UICIngame));
    EXPECT_EQ(engine::Time::timeScale, 1.0);
}

// A desktop window that lost the focus is still on screen: a match pauses, and stays paused when the
// focus comes back until the player resumes it; the menus go on.
TEST_F(MatchScreensTest, LosingTheWindowFocusPausesAMatchButNotTheMenus) {
    const auto focus = [&](bool on) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = on ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST;
        arena.engine().input().HandleEvent(e);
    };
    ui().OpenUI(UIID::UICMainMenu);
    focus(false);
    arena.Step(5);
    EXPECT_FALSE(ui().IsOpenedUI(UIID::UICPause)) << "in the menu";
    focus(true);
    arena.matchData().InitGame(50);
    arena.gameManager().StartGame();
    arena.StepSeconds(1.0f);
    focus(false);
    arena.Step();
    EXPECT_TRUE(ui().IsOpenedUI(UIID::UICPause));
    focus(true);
    const float clock = arena.gameManager().m_TimePlay;
    arena.Step(30);
    EXPECT_FLOAT_EQ(arena.gameManager().m_TimePlay, clock) << "paused until the player resumes";
    ui().GetUI<UICPause>(UIID::UICPause)->OnClickResume();
    arena.Step(30);
    EXPECT_LT(arena.gameManager().m_TimePlay, clock);
    EXPECT_FALSE(ui().IsOpenedUI(UIID::UICPause)) << "the focus is back: no second pause";
}

TEST_F(MatchScreensTest, LoadingShowsTheRosterAndStartsWhenEveryRowIsReady) {
    arena.matchData().InitGame(50);
    int started = 0;
    auto* loading = ui().OpenUI<UICLoadingMatch>(UIID::UICLoadingMatch);
    loading->Setup([&] { ++started; });
    const auto& roster = arena.matchData().m_CharacterIngameDataList;
    for (std::size_t i = 0; i < loading->m_UILoadingInfor.size(); ++i)
        EXPECT_EQ(loading->m_UILoadingInfor[i]->gameObject().activeSelf(), i < roster.size()) << i;
    EXPECT_EQ(loading->m_UILoadingInfor[0]->m_TextName->text, roster[0]->m_CharacterName);
    arena.StepSeconds(0.55f);
    EXPECT_TRUE(loading->m_UILoadingInfor[0]->m_IsReady); // the player's row: no wait, then the fade
    EXPECT_EQ(started, 0);
    arena.StepSeconds(4.1f); // the slowest opponent: 3 s, the fade, and the next half-second test
    EXPECT_EQ(started, 1);
    EXPECT_FALSE(ui().IsOpenedUI(UIID::UICLoadingMatch));
}

TEST_F(MatchScreensTest, RewardIconsBurstFlyToTheCounterAndReturnToThePool) {
    arena.gameManager().BlowUpItem(0, {500, 500, 0}, {100, 100, 0}, "Icon_Gold");
    arena.gameManager().BlowUpItem(8, {500, 500, 0}, {100, 100, 0}, "Icon_Gold");
    std::vector<UIFlyer*> flyers;
    ui().CanvasParentTF->gameObject().GetComponentsInChildren(flyers);
    ASSERT_EQ(flyers.size(), 8u);
    arena.StepSeconds(0.45f);
    for (UIFlyer* f : flyers) {
        const glm::vec2 p = f->Transform().PivotOnScreen();
        EXPECT_LE(std::abs(p.x - 500), 200 + f->m_RangeBreak + 1); // the first stop lies near the start
        EXPECT_LE(std::abs(p.y - 500), 200 + f->m_RangeBreak + 1);
    }
    arena.StepSeconds(2.5f); // 0.2-0.4 out, 1 s rest, 1.5 s flight
    for (UIFlyer* f : flyers) EXPECT_FALSE(f->gameObject().activeSelf());
    arena.gameManager().BlowUpItem(8, {500, 500, 0}, {100, 100, 0}, "Icon_Gem");
    std::vector<UIFlyer*> again;
    ui().CanvasParentTF->gameObject().GetComponentsInChildren(again, true);
    EXPECT_EQ(again.size(), 8u); // the second burst reuses the landed icons
}

} // namespace
} // namespace game
