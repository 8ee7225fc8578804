// The skill button: its cool-down from the match start and after each use, its fill, and key A.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterMovement.h"
#include "game/match/GameManager.h"
#include "game/match/MatchData.h"
#include "game/screens/UICIngame.h"
#include "game/screens/UI_Game.h"
#include "game/skills/ButtonSkill.h"
#include "game/util/Singleton.h"
#include "game/weapons/ElectricBullet.h"
#include "support/ArenaFixture.h"

namespace game {
namespace {

// Tells whether the skill fired by counting the electric bolts in the scene before and after a
// press. The HUD and button references are taken once, from the first match, and tests go on using
// them after starting another.
class ButtonSkillTest : public ::testing::Test {
protected:
    // A match whose player carries weapon `weaponID` (weapon 2 shoots electric bolts, 12 has no skill).
    UICIngame& StartMatch(int weaponID) {
        // Tests call this again in mid-match, so a match that is still running is finished first.
        if (arena.gameManager().m_IsStartPlay) arena.gameManager().FinishGame(true);
        arena.matchData().m_LoadoutOverride = std::pair{1, weaponID};
        arena.matchData().InitGame(50);
        arena.gameManager().StartGame();
        Character& player = *arena.matchData().m_PlayerCharacter.Get();
        // Set anew for each match, on the character that match data holds once the match has
        // started.
        player.m_CharacterMovement->m_NomalSpeed = 0;
        return *UICIngame::Find();
    }
    std::size_t Bolts() const { return engine::SceneManager::Current().FindObjectsOfType<ElectricBullet>().size(); }
    // The key is down for one frame and up for the next, so a later call counts as a new press.
    void PressA() {
        arena.PressKey(SDL_SCANCODE_A);
        arena.Step();
        arena.ReleaseKey(SDL_SCANCODE_A);
        arena.Step();
    }

    ArenaFixture arena;
    UICIngame& hud = StartMatch(2);
    ButtonSkill& button = *hud.m_ButtonSkill;
};

TEST_F(ButtonSkillTest, TheCoolDownRunsTenSecondsFromTheStartAndFromEachUse) {
    struct Check {
        float at; // seconds since the start
        bool ready;
        float fill;
    };
    // No frame passes between the click that ends round 0 and the start of round 1, so the second
    // count begins exactly at the use.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "from the match start" : "after a use");
        float t = 0;
        // The fill is the share of the ten seconds still to wait: after 0.5 s it is 1 - 0.05 =
        // 0.95, and after 9.8 s it is 0.02.
        for (const Check& c : {Check{0.5f, false, 0.95f}, Check{5.0f, false, 0.5f}, Check{9.8f, false, 0.02f},
                               Check{10.1f, true, 0.0f}}) {
            // The times count from the start of the round, so only the difference is stepped: 0.5,
            // 4.5, 4.8 and 0.3 s.
            arena.StepSeconds(c.at - t);
            t = c.at;
            EXPECT_EQ(button.IsInteractable(), c.ready) << c.at;
            EXPECT_EQ(button.IsFillShown(), !c.ready) << c.at;
            if (!c.ready) {
                EXPECT_NEAR(button.FillAmount(), c.fill, 0.02f) << c.at;
            }
        }
        const std::size_t before = Bolts();
        // Calling the handler directly skips the input system, so the second call shows that the
        // handler itself refuses while cooling down.
        hud.m_SkillButton->onClick();
        EXPECT_EQ(Bolts(), before + 1);
        EXPECT_FALSE(button.IsInteractable());
        hud.m_SkillButton->onClick(); // not ready: nothing
        EXPECT_EQ(Bolts(), before + 1);
    }
}

TEST_F(ButtonSkillTest, KeyAFiresOnlyAReadySkillOutsideDeveloperMode) {
    struct Case {
        bool dev;
        float wait;
        bool fires;
    };
    // Three seconds is well inside the cool-down and 10.1 just past it; only developer mode lets
    // the key fire at three.
    for (const Case& c : {Case{false, 3, false}, Case{false, 10.1f, true}, Case{true, 3, true}, Case{true, 10.1f, true}}) {
        Singleton<UI_Game>::Instance().m_IsDeveloperMode = c.dev;
        StartMatch(2);
        arena.StepSeconds(c.wait);
        const std::size_t before = Bolts();
        PressA();
        EXPECT_EQ(Bolts() > before, c.fires) << "dev " << c.dev << " after " << c.wait << " s";
    }
}

TEST_F(ButtonSkillTest, AWeaponWithoutASkillShowsNoButton) {
    StartMatch(12);
    EXPECT_FALSE(hud.m_SkillButton->gameObject().activeSelf());
    // Going back to a weapon with a skill shows that the hidden button returns and is not lost for
    // later matches.
    StartMatch(2);
    EXPECT_TRUE(hud.m_SkillButton->gameObject().activeSelf());
}

} // namespace
} // namespace game
