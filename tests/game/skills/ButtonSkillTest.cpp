// The skill button: its cool-down from the match start and after each use, its fill, and key A.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterMovement.h"
#include "game/match/ArenaControls.h"
#include "game/match/MatchData.h"
#include "game/skills/ButtonSkill.h"
#include "game/weapons/ElectricBullet.h"
#include "support/ArenaFixture.h"

namespace game {
namespace {

class ButtonSkillTest : public ::testing::Test {
protected:
    ButtonSkillTest() {
        player.m_CharacterMovement->m_NomalSpeed = 0;
        arena.matchData().m_PlayerCharacter = &player;
        controls.OnStartGame(player);
    }
    std::size_t Bolts() const { return engine::SceneManager::Current().FindObjectsOfType<ElectricBullet>().size(); }
    void PressA() {
        arena.PressKey(SDL_SCANCODE_A);
        arena.Step();
        arena.ReleaseKey(SDL_SCANCODE_A);
        arena.Step();
    }

    ArenaFixture arena;
    ArenaControls& controls =
        engine::SceneManager::Current().CreateGameObject("Controls").AddComponent<ArenaControls>();
    Character& player = arena.Spawn(CharacterType::PLAYERCHARACTER, {0, 0, 0}, {.weaponID = 2});
    ButtonSkill& button = controls.buttonSkill();
};

TEST_F(ButtonSkillTest, TheCoolDownRunsTenSecondsFromTheStartAndFromEachUse) {
    struct Check {
        float at; // seconds since the start
        bool ready;
        float fill;
    };
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "from the match start" : "after a use");
        float t = 0;
        for (const Check& c : {Check{0.5f, false, 0.95f}, Check{5.0f, false, 0.5f}, Check{9.8f, false, 0.02f},
                               Check{10.1f, true, 0.0f}}) {
            arena.StepSeconds(c.at - t);
            t = c.at;
            EXPECT_EQ(button.IsInteractable(), c.ready) << c.at;
            EXPECT_EQ(button.IsFillShown(), !c.ready) << c.at;
            if (!c.ready) {
                EXPECT_NEAR(button.FillAmount(), c.fill, 0.02f) << c.at;
            }
        }
        const std::size_t before = Bolts();
        controls.skillButton().onPointerDown();
        EXPECT_EQ(Bolts(), before + 1);
        EXPECT_FALSE(button.IsInteractable());
        controls.skillButton().onPointerDown(); // not ready: nothing
        EXPECT_EQ(Bolts(), before + 1);
    }
}

TEST_F(ButtonSkillTest, KeyAFiresOnlyAReadySkillOutsideDeveloperMode) {
    struct Case {
        bool dev;
        float wait;
        bool fires;
    };
    for (const Case& c : {Case{false, 3, false}, Case{false, 10.1f, true}, Case{true, 3, true}, Case{true, 10.1f, true}}) {
        button.m_DevMode = c.dev;
        controls.OnStartGame(player);
        arena.StepSeconds(c.wait);
        const std::size_t before = Bolts();
        PressA();
        EXPECT_EQ(Bolts() > before, c.fires) << "dev " << c.dev << " after " << c.wait << " s";
    }
}

TEST_F(ButtonSkillTest, AWeaponWithoutASkillShowsNoButton) {
    Character& other = arena.Spawn(CharacterType::PLAYERCHARACTER, {20, 0, 0}, {.weaponID = 12});
    controls.OnStartGame(other);
    EXPECT_FALSE(controls.skillButton().gameObject().activeSelf());
    controls.OnStartGame(player);
    EXPECT_TRUE(controls.skillButton().gameObject().activeSelf());
}

} // namespace
} // namespace game
