// Mana: spent while dashing, regained one point a second, refilled by food, never above the maximum.

#include <gtest/gtest.h>

#include "game/characters/Character.h"
#include "game/characters/CharacterMovement.h"
#include "game/gamedata/GameData.h"
#include "support/ArenaFixture.h"

namespace game {
namespace {

// Follows one player's mana frame by frame through dashing, regaining, eating, a raised maximum
// and death. Tests set the mana and the running part of a second by hand, step the arena at sixty
// frames a second and compare the result with the expected sum. The regain counts up to a whole
// second before it pays a point, so its checks sit a few frames to either side of that moment.
class CharacterManaTest : public ::testing::Test {
protected:
    ArenaFixture arena;
    Character& player = arena.Spawn(CharacterType::PLAYERCHARACTER, {0, 15, 0});
};

TEST_F(CharacterManaTest, StartsFullFromTheStatTableOfItsLevel) {
    EXPECT_FLOAT_EQ(player.m_MaxMP, 100.0f); // level 1 has no bonus
    EXPECT_FLOAT_EQ(player.m_CurrentMP, 100.0f);

    Character& veteran = arena.Spawn(CharacterType::BOTCHARACTER, {20, 0, 0}, {.level = 30});
    const float mpRate = arena.gameData().GetIncreaseRateMP(30);
    const float speedRate = arena.gameData().GetIncreaseRateSpeed(30);
    // With a rate of zero the formulas below would hold even if the level gave no bonus.
    ASSERT_GT(mpRate, 0.0f);
    // A fifth of the rate is applied: a rate of 0.5, say, would give 100 + 100 * 0.5 / 5 = 110.
    EXPECT_FLOAT_EQ(veteran.m_MaxMP, 100.0f + 100.0f * mpRate / 5.0f);
    EXPECT_FLOAT_EQ(veteran.m_CurrentMP, veteran.m_MaxMP);
    EXPECT_FLOAT_EQ(veteran.m_CharacterMovement->m_NomalSpeed, 15.0f + 15.0f * speedRate / 5.0f);
}

TEST_F(CharacterManaTest, DashingSpendsFortyASecondAndStopsAtZero) {
    player.Dash(true);
    arena.Step(60);
    // Sixty frames make one second, so 100 - 40 = 60; the tolerance absorbs the rounding of sixty
    // small subtractions.
    EXPECT_NEAR(player.m_CurrentMP, 60.0f, 0.01f);
    EXPECT_TRUE(player.m_CharacterMovement->m_IsDashing);

    player.m_CurrentMP = 1.0f;
    arena.Step(2); // 0.33 left after one frame, nothing after the second
    EXPECT_FLOAT_EQ(player.m_CurrentMP, 0.0f);
    EXPECT_FALSE(player.m_CharacterMovement->m_IsDashing);
}

TEST_F(CharacterManaTest, RegainsOnePointPerWholeSecondAndPausesWhileDashing) {
    player.m_CurrentMP = 50;
    // Starts the count at a known point, since the fraction of a second already gathered decides
    // when the next point comes.
    player.m_Second = 0;
    // A point a little before and a little after each whole second (sixty frames reach 1 s or fall just short).
    for (float expected : {50.0f, 51.0f}) {
        // 58 frames are 0.97 s and 61 are 1.02 s; the second round checks at 119 and 122 frames,
        // around 2 s.
        arena.Step(58);
        EXPECT_FLOAT_EQ(player.m_CurrentMP, expected);
        arena.Step(3);
        EXPECT_FLOAT_EQ(player.m_CurrentMP, expected + 1.0f);
    }

    player.m_Second = 0.5f;
    player.Dash(true);
    arena.Step(30);
    EXPECT_FLOAT_EQ(player.m_Second, 0.5f); // kept through the dash
    const float afterDash = player.m_CurrentMP;
    player.Dash(false);
    // From 0.5 s, 29 frames reach 0.98 s and give nothing yet; three more reach 1.03 s and pay the
    // point.
    arena.Step(29);
    EXPECT_FLOAT_EQ(player.m_CurrentMP, afterDash);
    arena.Step(3);
    EXPECT_FLOAT_EQ(player.m_CurrentMP, afterDash + 1.0f);

    player.m_CurrentMP = 99.5f;
    // One frame takes the count past 1 s, and 99.5 + 1 would overshoot the maximum.
    player.m_Second = 0.99f;
    arena.Step();
    EXPECT_FLOAT_EQ(player.m_CurrentMP, 100.0f); // capped
}

TEST_F(CharacterManaTest, FoodRefillsUpToTheMaximum) {
    struct Case {
        bool sushi;
        float before, after;
    };
    // Sushi is worth 10 and a star 3, as 50 to 60 and 90 to 93 show; the other cases run into the
    // maximum of 100.
    for (const Case& c : {Case{true, 95, 100}, Case{true, 100, 100}, Case{true, 50, 60}, Case{false, 98, 100},
                          Case{false, 90, 93}, Case{false, 100, 100}}) {
        player.m_CurrentMP = c.before;
        c.sushi ? player.EatShuShi() : player.EatStar();
        EXPECT_FLOAT_EQ(player.m_CurrentMP, c.after) << (c.sushi ? "sushi from " : "star from ") << c.before;
    }
}

TEST_F(CharacterManaTest, MaximumGrowsByPercentWithoutFillingAndRecoverStopsAtIt) {
    player.m_CurrentMP = 80;
    // The argument is a percentage: 100 + 10% = 110, while the current mana stays where it was.
    player.SetMaxMana(10);
    EXPECT_FLOAT_EQ(player.m_MaxMP, 110.0f);
    EXPECT_FLOAT_EQ(player.m_CurrentMP, 80.0f);
    // 80 + 50 = 130 is cut to the new maximum of 110, not to the old 100.
    player.RecoverMana(50);
    EXPECT_FLOAT_EQ(player.m_CurrentMP, 110.0f);
    EXPECT_EQ(player.GetMP(), 110);
    EXPECT_EQ(player.GetMaxMP(), 110);
}

TEST_F(CharacterManaTest, DeadFishNeitherSpendsNorRegains) {
    Character& killer = arena.Spawn(CharacterType::BOTCHARACTER, {30, 0, 0});
    player.m_Shield->SetActive(false);
    player.Dash(true);
    player.m_CurrentMP = 40;
    killer.OnKillEnemy(player);
    EXPECT_FALSE(player.m_CharacterMovement->m_IsDashing); // death ends the dash
    player.Dash(true);                                     // and a dead fish cannot start one
    EXPECT_FALSE(player.m_CharacterMovement->m_IsDashing);
    // 100 frames are 1.67 s: long enough for a living fish to regain a point, yet short of the
    // two-second wait after which a rebirth would refill the mana.
    arena.Step(100);
    EXPECT_FLOAT_EQ(player.m_CurrentMP, 40.0f);
}

} // namespace
} // namespace game
