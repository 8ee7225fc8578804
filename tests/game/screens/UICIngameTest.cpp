/*
 * Checks the in-match HUD in two ways: its text and sprite-index helpers against plain tables, and
 * its live widgets inside a running arena. The fixture starts a match and steps one frame before
 * it looks the HUD up. Tests then change the match or the player character, step the arena so that
 * the HUD's own update runs, and read the widgets back. Hearts and the combo banner are driven by
 * direct calls on the HUD instead. The controls hint builds its own arenas, because it depends on
 * a stored preference that must start out unset.
 */
#include "game/screens/UICIngame.h"

#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ClipPlayer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/characters/Character.h"
#include "game/match/GameManager.h"
#include "game/match/MatchData.h"
#include "game/screens/UIRank.h"
#include "game/screens/UI_Game.h"
#include "game/util/Singleton.h"
#include "support/ArenaFixture.h"

namespace game {
namespace {

TEST(UICIngameTextTest, TimeShowsWholeMinutesAndSeconds) {
    // Fractions of a second are dropped, not rounded: 59.5 stays 0:59 and 61.9 is one minute and
    // one second. Time below zero reads 0:00, and minutes have no leading zero.
    const std::pair<float, const char*> cases[] = {
        {90.0f, "1:30"}, {59.5f, "0:59"}, {61.9f, "1:01"}, {0.0f, "0:00"}, {-3.0f, "0:00"}, {600.0f, "10:00"},
    };
    for (const auto& [seconds, text] : cases) EXPECT_EQ(UICIngame::TimeText(seconds), text) << seconds;
}

TEST(UICIngameTextTest, ComboBannerIndex) {
    // The index is the combo less two, held at the last sprite: with five sprites a combo of 6
    // gives 4, and so do 7 and 40.
    const std::pair<int, int> cases[] = {{2, 0}, {3, 1}, {6, 4}, {7, 4}, {40, 4}};
    for (const auto& [combo, index] : cases) EXPECT_EQ(UICIngame::ComboSpriteIndex(combo, 5), index) << combo;
}

class UICIngameTest : public ::testing::Test {
protected:
    // InitGame has to come before StartGame, and the HUD is looked up only after the first frame.
    // A test may call this again for a second match once it has finished the running one.
    UICIngame& StartMatch() {
        arena.matchData().InitGame(50);
        arena.gameManager().StartGame();
        arena.Step();
        return *UICIngame::Find();
    }
    ArenaFixture arena;
    // Declared after the arena because its initialiser runs StartMatch, which uses the arena;
    // members are initialised in the order of declaration.
    UICIngame& hud = StartMatch();
};

TEST_F(UICIngameTest, HeartsShowTheLivesLeftBeyondTheCurrentOne) {
    // Icon i is lit when more than i + 1 hearts are left, so 3 hearts light icons 0 and 1. The
    // life in play is not drawn, which is why 1 and 0 hearts look the same.
    const std::pair<int, std::vector<bool>> cases[] = {
        {3, {true, true, false}}, {2, {true, false, false}}, {1, {false, false, false}}, {0, {false, false, false}}};
    for (const auto& [hearts, shown] : cases) {
        hud.UpdateHeart(hearts);
        for (std::size_t i = 0; i < shown.size(); ++i)
            EXPECT_EQ(hud.m_Heart[i]->activeSelf(), shown[i]) << hearts << " hearts, icon " << i;
        // The icon's parent is the place it sits in. An empty place stays visible while its icon
        // is off; here the whole third place is hidden.
        EXPECT_FALSE(hud.m_Heart[2]->transform.parent()->gameObject().activeSelf()) << "no third place";
    }
}

TEST_F(UICIngameTest, ARebirthSkillsExtraLifeShowsAsAFourthHeart) {
    // The fixture's match is still running, so it is ended first, and the override is set before
    // StartMatch prepares the next one.
    arena.gameManager().FinishGame(true);
    arena.matchData().m_LoadoutOverride = std::pair{2, 1}; // Second Life: the rebirth skill
    UICIngame& next = StartMatch();
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(next.m_Heart[i]->activeSelf()) << i;
        EXPECT_TRUE(next.m_Heart[i]->transform.parent()->gameObject().activeSelf()) << i;
    }
    next.UpdateHeart(2); // after the first death and the skill's rebirth the third place stays, empty
    EXPECT_FALSE(next.m_Heart[2]->activeSelf());
    EXPECT_TRUE(next.m_Heart[2]->transform.parent()->gameObject().activeSelf());
}

TEST_F(UICIngameTest, ComboBannerPopsForTwoKillsOrMoreAndAFirstKillOnlyStopsIt) {
    hud.ShowComboText(1);
    EXPECT_FALSE(hud.m_AnimationTextCombo->IsPlaying());
    EXPECT_EQ(hud.m_ImagesTextCombo->rectTransform().localScale, glm::vec2(0.0f)); // nothing shows yet
    hud.ShowComboText(2);
    EXPECT_EQ(hud.m_ImagesTextCombo->sprite, "Combo_1");
    EXPECT_EQ(hud.m_ImagesTextCombo->rectTransform().sizeDelta, glm::vec2(512, 160)); // the sprite's own size
    // Only a lower bound is checked: somewhere in the pop the scale goes beyond full size, and
    // twelve frames in it is still there.
    arena.Step(12);
    EXPECT_GT(hud.m_ImagesTextCombo->rectTransform().localScale.x, 1.0f); // popping up
    // Nine kills are past the last banner: 9 - 2 = 7 is held at index 4, and the sprite names
    // count from one, hence Combo_5.
    hud.ShowComboText(9);
    EXPECT_EQ(hud.m_ImagesTextCombo->sprite, "Combo_5");
    hud.ShowComboText(1);
    EXPECT_FALSE(hud.m_AnimationTextCombo->IsPlaying());
}

TEST_F(UICIngameTest, EachCoinShowsItsOwnTotalWhenItLands) {
    Character* player = arena.matchData().m_PlayerCharacter.Get();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(hud.m_GoldText->text, "0");
    // The coin worth 5 starts at 0 s and the one worth 7 at 0.5 s. At 1.05 s only the first has
    // landed, and at 1.55 s both have. A label that read the live total would jump straight to 12
    // at the first landing.
    arena.gameManager().CollectGold(player->transform(), 5);
    arena.StepSeconds(0.5f);
    arena.gameManager().CollectGold(player->transform(), 7);
    EXPECT_EQ(hud.m_GoldText->text, "0"); // the first coin is still flying
    arena.StepSeconds(0.55f);
    EXPECT_EQ(hud.m_GoldText->text, "5");
    arena.StepSeconds(0.5f);
    EXPECT_EQ(hud.m_GoldText->text, "12");
}

TEST_F(UICIngameTest, ReadsManaAndGrowthEveryFrameAndShowsTheTime) {
    Character* player = arena.matchData().m_PlayerCharacter.Get();
    ASSERT_NE(player, nullptr);
    // The mana is written straight into the character with no call to the HUD, so the next frame
    // must pick it up by itself.
    player->m_CurrentMP = player->m_MaxMP / 4;
    arena.Step();
    EXPECT_NEAR(hud.BooterFill->fillAmount, 0.25f, 1e-4f);
    EXPECT_EQ(hud.m_ManaText->text, std::to_string(player->GetMP()));
    EXPECT_EQ(hud.m_TextSushiProgress->text, player->GetSushiProgressString());
    // Since fractions are dropped, a clock only just below 90 seconds already reads 1:29.
    EXPECT_EQ(hud.m_TimeText->text, "1:29");
    // The five best are listed, best first.
    EXPECT_FALSE(hud.m_UIRanks[0]->m_FishName->text.empty());
    EXPECT_GE(std::stoi(hud.m_UIRanks[0]->m_Score->text), std::stoi(hud.m_UIRanks[4]->m_Score->text));
}

// The dash button reads at a glance: full colour and opaque while a press would dash, the faded look of a
// disabled button (half saturation, 0.6 alpha) with no mana or a dead fish.
TEST_F(UICIngameTest, TheDashButtonShowsWhetherTheFishCanDash) {
    Character& player = *arena.matchData().m_PlayerCharacter.Get();
    const engine::Image& face = *hud.m_DashButton->gameObject().GetComponent<engine::Image>();
    // Multiplies the image's own alpha by that of every canvas group above it, so the check holds
    // whether the fade is put on the button or on one of its parents.
    const auto opacity = [&] {
        float alpha = face.stateAlpha * face.color.a;
        for (const engine::Transform* t = &face.transform(); t; t = t->parent())
            if (const auto* group = t->gameObject().GetComponent<engine::CanvasGroup>()) alpha *= group->alpha;
        return alpha;
    };
    struct Case {
        const char* what;
        float mana;
        bool dead;
        bool lit;
    };
    // Any mana above zero is enough to light the button, as the 0.5 case shows, while a dead fish
    // fades it even with full mana. Each case sets both fields, so nothing carries over from the
    // one before.
    for (const Case& c : {Case{"full mana", player.m_MaxMP, false, true}, Case{"no mana", 0.0f, false, false},
                          Case{"a little mana", 0.5f, false, true}, Case{"dead", player.m_MaxMP, true, false}}) {
        player.m_CurrentMP = c.mana;
        player.m_IsDead = c.dead;
        arena.Step();
        EXPECT_FLOAT_EQ(opacity(), c.lit ? 1.0f : 0.6f) << c.what;
        EXPECT_FLOAT_EQ(face.saturation, c.lit ? 1.0f : 0.5f) << c.what;
    }
    player.m_IsDead = false;
}

// A new profile's first match shows, once, what the controls are, until the player first touches anything.
TEST(UICIngameHintTest, TheFirstMatchOfANewProfileShowsTheControlsUntilTheFirstTouch) {
    SDL_Event finger{}, steer{}, other{};
    // Finger positions are fractions of the window: 0.9 and 0.2 of 1920 by 1080 is the point 1728,
    // 216.
    finger.tfinger = {SDL_FINGERDOWN, 0, 1, 1, 0.9f, 0.2f, 0, 0, 1, 0};
    steer.key.type = other.key.type = SDL_KEYDOWN;
    steer.key.keysym.scancode = SDL_SCANCODE_LEFT;
    other.key.keysym.scancode = SDL_SCANCODE_F;
    for (const auto& [what, touch] : {std::pair{"a touch anywhere", finger}, std::pair{"a steering key", steer}}) {
        SCOPED_TRACE(what);
        // Each kind of touch needs a fresh arena, because showing the hint once uses it up.
        ArenaFixture arena;
        arena.engine().input().SetWindowSize({1920, 1080});
        arena.AddProfile();
        const auto start = [&]() -> UICIngame& {
            arena.matchData().InitGame(50);
            arena.gameManager().StartGame();
            arena.Step();
            return *UICIngame::Find();
        };
        UICIngame& hud = start();
        ASSERT_TRUE(hud.m_ControlsHint->activeSelf());
        for (const auto& [label, id] : hud.m_HintTexts) EXPECT_FALSE(label->text.empty()) << id->str();
        EXPECT_TRUE(hud.m_HintSkill->activeSelf()) << "the first weapon has a skill";
        // The preference is already written while the hint is still on screen, not when the player
        // dismisses it.
        EXPECT_EQ(arena.profileStore().GetInt("key_controls_hint_shown"), 1);
        arena.Send(other);
        arena.Step(60);
        EXPECT_TRUE(hud.m_ControlsHint->activeSelf()) << "it waits for the player";
        arena.Send(touch);
        arena.Step();
        EXPECT_FALSE(hud.m_ControlsHint->activeSelf());
        arena.gameManager().FinishGame(true);
        EXPECT_FALSE(start().m_ControlsHint->activeSelf()) << "once only";
    }
}

TEST_F(UICIngameTest, TheMatchEndHidesTheHudAndTheJoystick) {
    // No frame is stepped afterwards, so both effects must come from within FinishGame. The HUD
    // object has to outlive its closing, as it is still read below.
    arena.gameManager().FinishGame(true);
    auto& ui = Singleton<UI_Game>::Instance();
    EXPECT_FALSE(ui.IsOpenedUI(UIID::UICIngame));
    EXPECT_FALSE(hud.m_InputControll->activeSelf());
}

} // namespace
} // namespace game
