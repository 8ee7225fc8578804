#include "game/screens/UI_Game.h"

#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/match/GameManager.h"
#include "game/match/MatchData.h"
#include "game/menus/ScreenTemplates.h"
#include "game/screens/UICIngame.h"
#include "game/util/Singleton.h"
#include "support/ArenaFixture.h"

namespace game {
namespace {

/// A full-screen button of one colour that counts its steps and taps; as a popup, the back key closes it.
class CountingScreen : public UICanvas {
public:
    int setups = 0, opens = 0, closes = 0, backs = 0, taps = 0;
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

void Register(UIID id, bool destroyOnClose, bool active = false, bool popup = false, glm::vec4 colour = {1, 1, 1, 1}) {
    engine::Resources::Register(TemplateName(id), [=](engine::GameObject& root) {
        root.AddComponent<engine::RectTransform>().SetStretched();
        root.AddComponent<engine::Image>("", colour);
        auto& screen = root.AddComponent<CountingScreen>();
        root.AddComponent<engine::Button>().onClick = [&screen] { ++screen.taps; };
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
    arena.Step(); // the stack changes of the frame apply at its end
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
    arena.Step();
    EXPECT_EQ(ui.BackActionEvents.size(), 1u);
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

/// Three screens of their own colours over a small off-screen picture, to see which one is drawn on top
/// and which one a tap in the middle reaches.
class UI_GameStackTest : public ::testing::Test {
protected:
    static constexpr glm::vec2 kMiddle{96, 54};
    UI_GameStackTest() {
        Register(UIID::UICShop, false, false, false, {1, 0, 0, 1});       // red
        Register(UIID::UICDailyQuest, false, false, false, {0, 1, 0, 1}); // green
        Register(UIID::UICSetting, true, false, false, {0, 0, 1, 1});     // blue, gone on close
    }
    CountingScreen* Screen(UIID id) { return ui.GetUI<CountingScreen>(id); }
    CountingScreen* Drawn() {
        renderer->Render(engine::SceneManager::Current());
        Uint32 argb = 0;
        const SDL_Rect at{static_cast<int>(kMiddle.x), static_cast<int>(kMiddle.y), 1, 1};
        SDL_RenderReadPixels(renderer->handle(), &at, SDL_PIXELFORMAT_ARGB8888, &argb, 4);
        if (argb & 0xff0000) return Screen(UIID::UICShop);
        if (argb & 0xff00) return Screen(UIID::UICDailyQuest);
        return (argb & 0xff) ? Screen(UIID::UICSetting) : nullptr;
    }
    CountingScreen* Tapped() {
        const engine::Selectable* widget = engine::EventSystem::Current()->Raycast(kMiddle).widget;
        return widget ? widget->gameObject().GetComponent<CountingScreen>() : nullptr;
    }
    void PressBack() {
        arena.PressKey(SDL_SCANCODE_ESCAPE);
        arena.Step();
        arena.ReleaseKey(SDL_SCANCODE_ESCAPE);
    }

    // Made before the arena builds the screens' canvas, which then draws into it.
    std::unique_ptr<engine::Renderer> renderer = engine::Renderer::CreateOffscreen(192, 108);
    ArenaFixture arena;
    UI_Game& ui = Singleton<UI_Game>::Instance();
};

// Drawing, pointers and the back key follow one stack: a screen opened again, lower down, comes on top of
// all three; one closed leaves all three, so the one under it has them all again.
TEST_F(UI_GameStackTest, TheTopScreenIsDrawnTappedAndGetsTheBackKey) {
    struct Step {
        const char* what;
        std::vector<std::pair<UIID, bool>> changes; // opened (true) or closed, in this order in one frame
        UIID top;
    };
    const Step steps[] = {
        {"A, then B over it", {{UIID::UICShop, true}, {UIID::UICDailyQuest, true}}, UIID::UICDailyQuest},
        {"A opened again", {{UIID::UICShop, true}}, UIID::UICShop},
        {"A closed: B is left", {{UIID::UICShop, false}}, UIID::UICDailyQuest},
        {"C opened and closed in a frame, A opened", {{UIID::UICSetting, true}, {UIID::UICSetting, false},
                                                      {UIID::UICShop, true}}, UIID::UICShop},
    };
    for (const Step& step : steps) {
        for (const auto& [id, open] : step.changes) open ? (void)ui.OpenUI(id) : ui.CloseUI(id);
        arena.Step();
        CountingScreen* top = Screen(step.top);
        EXPECT_EQ(Drawn(), top) << step.what;
        EXPECT_EQ(Tapped(), top) << step.what;
        EXPECT_EQ(ui.BackTopUI(), top) << step.what;
        const int backs = top->backs;
        PressBack();
        EXPECT_EQ(top->backs, backs + 1) << step.what;
    }
    // Only the screens on the stack keep a back action.
    EXPECT_EQ(ui.backCanvas.size(), 2u);
    EXPECT_EQ(ui.BackActionEvents.size(), 2u);
}

// A screen's own button closes it: the tap is its last, and the screen under it takes the next one.
TEST_F(UI_GameStackTest, AScreenClosedByItsOwnButtonHandsEverythingToTheOneUnderIt) {
    CountingScreen* under = ui.OpenUI<CountingScreen>(UIID::UICShop);
    CountingScreen* popup = ui.OpenUI<CountingScreen>(UIID::UICDailyQuest);
    popup->gameObject().GetComponent<engine::Button>()->onClick = [popup] {
        ++popup->taps;
        popup->Close();
    };
    arena.Step();
    arena.Tap(kMiddle);
    arena.Step();
    EXPECT_EQ(popup->taps, 1);
    EXPECT_EQ(under->taps, 0);
    EXPECT_EQ(Drawn(), under);
    EXPECT_EQ(ui.BackTopUI(), under);
    arena.Tap(kMiddle);
    arena.Step();
    EXPECT_EQ(popup->taps, 1);
    EXPECT_EQ(under->taps, 1);
}

} // namespace
} // namespace game
