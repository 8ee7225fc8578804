// The main menu and its settings: the first start plays by itself once per profile, the aquarium shows the
// owned fish, the switches show and store the settings.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/TempDir.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/match/GameManager.h"
#include "game/screens/SwitchButton.h"
#include "game/menus/UICMainMenu.h"
#include "game/menus/UICSetting.h"
#include "game/menus/UIFish.h"
#include "game/menus/UIResourceBar.h"
#include "game/profile/PlayerData.h"
#include "game/screens/UICEndGame.h"
#include "game/screens/UI_Game.h"
#include "game/util/Singleton.h"
#include "support/ArenaFixture.h"

namespace game {
namespace {

// A run of the game on a profile kept in `dir`.
struct GameRun {
    explicit GameRun(const engine::test::TempDir& dir) : store(dir.Path() / "prefs.sqlite") {
        arena.engine().scenes().CreateGameObject("Profile").AddComponent<PlayerData>(store);
    }
    UI_Game& ui() { return Singleton<UI_Game>::Instance(); }

    ArenaFixture arena;
    engine::PreferenceStore store;
};

TEST(MainMenu, TheFirstStartOfAProfilePlaysByItselfOnceAndNeverAgain) {
    engine::test::TempDir dir;
    {
        GameRun run(dir);
        run.ui().OpenUI(UIID::UICMainMenu);
        EXPECT_FALSE(run.ui().IsOpenedUI(UIID::UICMainMenu)); // Play was pressed for the new player
        EXPECT_TRUE(run.ui().IsOpenedUI(UIID::UICLoadingMatch));
        EXPECT_EQ(PlayerData::Instance().GetTotalPlayedGame(), 1);
        run.arena.StepSeconds(4.6f);
        ASSERT_TRUE(run.arena.gameManager().m_IsStartPlay);
        run.arena.gameManager().FinishGame(false);
        run.ui().GetUI<UICEndGame>(UIID::UICEndGame)->OnClickButtonClaim();
        EXPECT_TRUE(run.ui().IsOpenedUI(UIID::UICMainMenu)); // back on the menu, and it stays there
        EXPECT_FALSE(run.ui().IsOpenedUI(UIID::UICLoadingMatch));
        EXPECT_EQ(PlayerData::Instance().GetTotalPlayedGame(), 1);
    }
    GameRun again(dir); // the next launch of the same profile
    again.ui().OpenUI(UIID::UICMainMenu);
    EXPECT_TRUE(again.ui().IsOpenedUI(UIID::UICMainMenu));
    EXPECT_FALSE(again.ui().IsOpenedUI(UIID::UICLoadingMatch));
}

TEST(MainMenu, TheAquariumShowsEveryOwnedFishWithTheSelectedOneMarked) {
    engine::test::TempDir dir;
    GameRun run(dir);
    PlayerData::Instance().SetIsFirstTimeOpen(true);
    auto* menu = run.ui().OpenUI<UICMainMenu>(UIID::UICMainMenu);
    ASSERT_EQ(menu->m_UIFishs.size(), 1u); // a new profile owns the starter fish
    EXPECT_TRUE(menu->m_UIFishs[0]->m_MarkSelectFish->activeSelf());
    PlayerData::Instance().AddFish(3);
    menu->Close();
    menu = run.ui().OpenUI<UICMainMenu>(UIID::UICMainMenu);
    ASSERT_EQ(menu->m_UIFishs.size(), 2u);
    EXPECT_FALSE(menu->m_UIFishs[1]->m_MarkSelectFish->activeSelf());
    // They swim inside the zone, and a press makes one think for a while, once at a time.
    UIFish& fish = *menu->m_UIFishs[1];
    const glm::vec2 room =
        (menu->m_FishZone->Size() - fish.gameObject().GetComponent<engine::RectTransform>()->sizeDelta) / 2.0f;
    for (int i = 0; i < 120; ++i) {
        run.arena.Step();
        const glm::vec2 at = fish.gameObject().GetComponent<engine::RectTransform>()->anchoredPosition;
        EXPECT_LE(std::abs(at.x), room.x + 0.5f);
        EXPECT_LE(std::abs(at.y), room.y + 0.5f);
    }
    fish.Think();
    const int icon = fish.m_IndexThinking;
    fish.Think(); // ignored while thinking
    EXPECT_EQ(fish.m_IndexThinking, icon);
    run.arena.StepSeconds(3.1f);
    EXPECT_TRUE(fish.m_IsThinking);
    run.arena.StepSeconds(0.15f);
    EXPECT_FALSE(fish.m_IsThinking); // 3.2 s after the press it may think again
    menu->Close();
    EXPECT_TRUE(menu->m_UIFishs.empty());
}

TEST(SwitchButton, SetupShowsAValueQuietlyAndEachPressFlipsItAndTellsIt) {
    engine::test::TempDir dir;
    GameRun run(dir);
    auto* setting = run.ui().OpenUI<UICSetting>(UIID::UICSetting);
    SwitchButton& music = *setting->m_Switches.m_MusicButton;
    std::vector<bool> told;
    music.m_OnClick = [&](bool v) { told.push_back(v); };
    const float x = music.m_XPosition;
    ASSERT_GT(x, 0.0f);
    music.Setup(true);
    music.Setup(true); // the value it has: nothing moves, nothing is told
    EXPECT_TRUE(told.empty());
    EXPECT_FLOAT_EQ(music.m_ImageBtn->anchoredPosition.x, x);
    EXPECT_TRUE(music.m_ImageOn->activeSelf());
    EXPECT_FALSE(music.m_ImageOff->activeSelf());
    music.Press();
    music.Press();
    EXPECT_EQ(told, (std::vector<bool>{false, true}));
    EXPECT_TRUE(music.m_Value);
    run.arena.StepSeconds(0.25f);
    EXPECT_FLOAT_EQ(music.m_ImageBtn->anchoredPosition.x, x); // back where it began
    music.interactable = false;
    music.Press();
    EXPECT_EQ(told.size(), 2u); // a switch that is not interactable ignores presses
}

TEST(SwitchButton, TheSettingsSwitchesShowAndStoreTheProfilesFlags) {
    engine::test::TempDir dir;
    {
        GameRun run(dir);
        PlayerData::Instance().SetIsSoundOn(false);
        auto* setting = run.ui().OpenUI<UICSetting>(UIID::UICSetting);
        EXPECT_TRUE(setting->m_Switches.m_MusicButton->m_Value);
        EXPECT_FALSE(setting->m_Switches.m_SoundButton->m_Value);
        setting->m_Switches.m_HapticButton->Press();
        setting->m_Switches.m_MusicButton->Press();
        EXPECT_FALSE(PlayerData::Instance().m_IsMusicOn);
    }
    GameRun again(dir);
    EXPECT_FALSE(PlayerData::Instance().m_IsMusicOn);
    EXPECT_FALSE(PlayerData::Instance().m_IsSoundOn);
    EXPECT_FALSE(PlayerData::Instance().m_IsHapticOn);
}

TEST(ResourceBars, ShowTheProfilesGoldAndGemsAndFollowEveryChange) {
    engine::test::TempDir dir;
    GameRun run(dir);
    PlayerData::Instance().SetIsFirstTimeOpen(true);
    auto* menu = run.ui().OpenUI<UICMainMenu>(UIID::UICMainMenu);
    UIGoldBar* gold = menu->m_GoldBarPos->gameObject().GetComponent<UIGoldBar>();
    UIGemBar* gem = menu->gameObject().GetComponentInChildren<UIGemBar>();
    ASSERT_NE(gold, nullptr);
    ASSERT_NE(gem, nullptr);
    PlayerData::Instance().AddResource(250, ItemType::GOLD);
    PlayerData::Instance().AddResource(7, ItemType::GEM);
    EXPECT_EQ(gold->m_TextAmount->text, std::to_string(PlayerData::Instance().GetGold()));
    EXPECT_EQ(gem->m_TextAmount->text, std::to_string(PlayerData::Instance().GetGem()));
    EXPECT_NE(gold->m_TextAmount->text, gem->m_TextAmount->text) << "each bar counts its own kind";
}

} // namespace
} // namespace game
