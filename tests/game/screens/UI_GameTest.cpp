#include "game/screens/UI_Game.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/RectTransform.h"
#include "game/match/GameManager.h"
#include "game/match/MatchData.h"
#include "game/screens/ScreenTemplates.h"
#include "game/screens/UICIngame.h"
#include "game/util/Singleton.h"
#include "support/ArenaFixture.h"

namespace game {
namespace {

/// A screen that counts its steps; as a popup, the back key closes it.
class CountingScreen : public UICanvas {
public:
    int setups = 0, opens = 0, closes = 0, backs = 0;
    int state = 0; // what a player would have changed on it
    bool isPopup = false;

    void Setup() override {
        ++setups;
        UICanvas::Setup();
    }
    void Open() override {
        ++opens;
        UICanvas::Open();
    }
    void Close() override {
        ++closes;
        UICanvas::Close();
    }
    void BackKey() override {
        ++backs;
        if (isPopup) Close();
    }
};

void Register(UIID id, bool destroyOnClose, bool active = false, bool popup = false) {
    engine::Resources::Register(TemplateName(id), [=](engine::GameObject& root) {
        root.AddComponent<engine::RectTransform>().SetStretched();
        auto& screen = root.AddComponent<CountingScreen>();
        screen.IsDestroyOnClose = destroyOnClose;
        screen.m_IsActiveWhenCreated = active;
        screen.isPopup = popup;
    });
}

class UI_GameTest : public ::testing::Test {
protected:
    UI_GameTest() {
        Register(UIID::UICShop, false);
        Register(UIID::UICSetting, true, false, true);
        Register(UIID::UICDailyQuest, false, false, true);
        Register(UIID::UICLoading, false, true);
    }
    CountingScreen* Screen(UIID id) { return ui.GetUI<CountingScreen>(id); }
    void PressBack(int frames = 1) {
        arena.PressKey(SDL_SCANCODE_ESCAPE);
        arena.Step(frames);
        arena.ReleaseKey(SDL_SCANCODE_ESCAPE);
        arena.Step();
    }

    ArenaFixture arena;
    UI_Game& ui = Singleton<UI_Game>::Instance();
};

TEST_F(UI_GameTest, EveryIdentifierHasATemplateNamedAfterItThatMakesItsScreen) {
    RegisterScreenTemplates(); // the game's own, not this test's counting screens
    EXPECT_EQ(TemplateName(UIID::UICEndGame), "UI/UICEndGame");
    for (int i = 0; i < kUIIDCount; ++i) {
        const auto id = static_cast<UIID>(i);
        ASSERT_NE(engine::Resources::Load(std::string("UI/") + UIIDName(id)), nullptr) << UIIDName(id);
        UICanvas* screen = ui.GetUI(id);
        ASSERT_NE(screen, nullptr) << UIIDName(id);
        EXPECT_EQ(screen->m_ID, id);
        EXPECT_EQ(screen->transform().parent(), ui.CanvasParentTF);
    }
    EXPECT_NE(ui.GetUI<UICIngame>(UIID::UICIngame), nullptr);
}

TEST_F(UI_GameTest, OpeningAnOpenScreenRunsSetupAndOpenAgainAndKeepsOneBackEntryAndTheFirstAction) {
    CountingScreen* shop = ui.OpenUI<CountingScreen>(UIID::UICShop);
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(ui.OpenUI<CountingScreen>(UIID::UICShop), shop);
    EXPECT_EQ(shop->setups, 2);
    EXPECT_EQ(shop->opens, 2);
    EXPECT_EQ(ui.backCanvas.size(), 1u);
    EXPECT_EQ(ui.BackTopUI(), shop);
    int replaced = 0;
    ui.PushBackAction(*shop, [&] { ++replaced; }); // the first registration stays
    ui.HandleBackKey();
    EXPECT_EQ(shop->backs, 1);
    EXPECT_EQ(replaced, 0);
    // Asked for as another class, it is none.
    EXPECT_EQ(ui.GetUI<UICIngame>(UIID::UICShop), nullptr);
}

TEST_F(UI_GameTest, ClosingAClosedScreenRunsCloseAgainAndANeverMadeOneIsLeftAlone) {
    CountingScreen* shop = ui.OpenUI<CountingScreen>(UIID::UICShop);
    ui.CloseUI(UIID::UICShop);
    ui.CloseUI(UIID::UICShop);
    EXPECT_EQ(shop->closes, 2);
    EXPECT_TRUE(ui.IsOpened(UIID::UICShop));
    EXPECT_FALSE(ui.IsOpenedUI(UIID::UICShop));
    EXPECT_TRUE(ui.backCanvas.empty());
    ui.CloseUI(UIID::UICDailyQuest);
    EXPECT_FALSE(ui.IsOpened(UIID::UICDailyQuest));
}

TEST_F(UI_GameTest, ADestroyOnCloseScreenComesBackFresh) {
    CountingScreen* first = ui.OpenUI<CountingScreen>(UIID::UICSetting);
    first->state = 7;
    const auto firstId = first->gameObject().GetInstanceID();
    ui.CloseUI(UIID::UICSetting);
    EXPECT_FALSE(ui.IsOpened(UIID::UICSetting)); // destroyed counts as missing at once
    arena.Step();                                // and is freed at the end of the frame
    CountingScreen* second = ui.OpenUI<CountingScreen>(UIID::UICSetting);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second->gameObject().GetInstanceID(), firstId);
    EXPECT_EQ(second->state, 0);
    EXPECT_EQ(second->setups, 1);
    // Its back action is its own, not the destroyed screen's.
    ui.HandleBackKey();
    EXPECT_EQ(second->backs, 1);
}

TEST_F(UI_GameTest, GetUIMakesAScreenWithoutOpeningItUnlessItsTemplateIsActive) {
    CountingScreen* shop = Screen(UIID::UICShop);
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(ui.IsOpened(UIID::UICShop));
    EXPECT_FALSE(ui.IsOpenedUI(UIID::UICShop));
    EXPECT_EQ(shop->setups + shop->opens, 0);
    EXPECT_EQ(Screen(UIID::UICShop), shop); // kept, not made again
    EXPECT_NE(Screen(UIID::UICLoading), nullptr);
    EXPECT_TRUE(ui.IsOpenedUI(UIID::UICLoading));
    EXPECT_TRUE(ui.backCanvas.empty());
}

TEST_F(UI_GameTest, BackKeyOnePressOneActionOnTheTopScreenOnly) {
    PressBack(); // empty back stack: nothing happens
    CountingScreen* shop = ui.OpenUI<CountingScreen>(UIID::UICShop);
    CountingScreen* quests = ui.OpenUI<CountingScreen>(UIID::UICDailyQuest); // a popup over the shop
    PressBack(10);                                                           // held for ten frames
    EXPECT_EQ(quests->backs, 1);
    EXPECT_FALSE(ui.IsOpenedUI(UIID::UICDailyQuest));
    EXPECT_EQ(shop->backs, 0);
    EXPECT_EQ(ui.BackTopUI(), shop);
    PressBack();
    EXPECT_EQ(shop->backs, 1);
    EXPECT_TRUE(ui.IsOpenedUI(UIID::UICShop)); // a page ignores the back key
}

TEST_F(UI_GameTest, BackKeyDuringAMatchOpensThePause) {
    arena.matchData().InitGame(50);
    arena.gameManager().StartGame();
    arena.Step();
    ASSERT_TRUE(ui.IsOpenedUI(UIID::UICIngame));
    PressBack();
    EXPECT_TRUE(ui.IsOpenedUI(UIID::UICPause));
    EXPECT_TRUE(ui.IsOpenedUI(UIID::UICIngame));
}

TEST_F(UI_GameTest, TheEndScreenTestKeyWorksInDeveloperModeOnly) {
    arena.PressKey(SDL_SCANCODE_C);
    arena.Step();
    arena.ReleaseKey(SDL_SCANCODE_C);
    arena.Step();
    EXPECT_FALSE(ui.IsOpenedUI(UIID::UICEndGame));
    ui.m_IsDeveloperMode = true;
    arena.PressKey(SDL_SCANCODE_C);
    arena.Step();
    EXPECT_TRUE(ui.IsOpenedUI(UIID::UICEndGame));
}

} // namespace
} // namespace game
