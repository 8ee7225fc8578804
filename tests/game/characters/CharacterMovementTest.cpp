// Swimming: always forward, turning at a limited rate, mirrored across north and south, dash and boosts,
// and the player's fish kept inside the arena.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterMovement.h"
#include "game/match/GameManager.h"
#include "game/util/SimplePool.h"
#include "support/ArenaFixture.h"

namespace game {
namespace {

// Steers fish by wanted directions and compares heading, speed and position after a counted number
// of frames. The root of a fish moves while its pivot, the movement's m_CharacterControll, turns
// and is mirrored, so headings are read from and written to the pivot. One frame is a sixtieth of
// a second, which makes 0.25 units at the normal speed of 15 and 6° at the turning rate. Angles
// are in degrees, with 0° to the right and 90° up.
glm::vec3 Heading(float degrees) {
    const float r = glm::radians(degrees);
    return {std::cos(r), std::sin(r), 0.0f};
}

class CharacterMovementTest : public ::testing::Test {
protected:
    float HeadingOf(const Character& c) const {
        return engine::Transform::ToEuler(c.m_CharacterMovement->m_CharacterControll->rotation()).z;
    }
    // Turns the pivot at once, past the turning rate, and leaves the wanted direction alone. A
    // test that wants the fish to keep this heading must also set that direction to match.
    void Face(Character& c, float degrees) {
        c.m_CharacterMovement->m_CharacterControll->SetRotation(
            glm::angleAxis(glm::radians(degrees), glm::vec3(0, 0, 1)));
    }

    ArenaFixture arena;
    Character& bot = arena.Spawn(CharacterType::BOTCHARACTER, {0, 0, 0});
    // Bound to the bot's component, so it stays valid after a trip through the pool as long as the
    // same fish comes back.
    CharacterMovement& move = *bot.m_CharacterMovement;
};

TEST_F(CharacterMovementTest, SwimsStraightOnWithoutAWantedDirection) {
    arena.Step(60);
    EXPECT_NEAR(bot.transform().position().x, 15.0f, 1e-3f);
    EXPECT_NEAR(bot.transform().position().y, 0.0f, 1e-5f);
    EXPECT_FLOAT_EQ(move.m_CurrentSpeed, 15.0f);
}

TEST_F(CharacterMovementTest, TurnsAtItsRateUntilItFacesTheStickThenSwimsStraight) {
    move.SetCurrentDirection({0, 5, 0});
    // The stick's length does not matter: (0, 5, 0) is stored as a unit vector.
    EXPECT_EQ(move.m_CurrentDirection, glm::vec3(0, 1, 0));
    arena.Step(6); // 360°/s for 0.1 s
    EXPECT_NEAR(HeadingOf(bot), 36.0f, 0.01f);
    // Ten more frames could turn 60° but only 54° are left, so this also shows that the turn stops
    // at the target instead of overshooting.
    arena.Step(10);
    EXPECT_FLOAT_EQ(HeadingOf(bot), 90.0f);
    const glm::vec3 before = bot.transform().position();
    arena.Step(60);
    EXPECT_NEAR(bot.transform().position().x, before.x, 1e-3f);
    EXPECT_NEAR(bot.transform().position().y, before.y + 15.0f, 1e-3f);
    EXPECT_EQ(bot.GetDirection(), bot.m_CharacterMovement->m_CharacterControll->right());

    move.SetCurrentDirection({0.000001f, 0, 0}); // too short to mean anything: keep the heading
    EXPECT_EQ(move.m_CurrentDirection, glm::vec3(0.0f));
}

TEST_F(CharacterMovementTest, MirrorsExactlyOnceEachWayThroughNorthAndSouth) {
    struct Case {
        float from, to; // the turn crosses 90° or 270°
    };
    for (const Case& c : {Case{60, 120}, Case{300, 240}}) {
        Face(bot, c.from);
        // Facing and wanted direction agree, so the step settles the mirroring without a turn
        // before flips are counted.
        move.SetCurrentDirection(Heading(c.from));
        arena.Step();
        ASSERT_TRUE(move.m_IsRight);
        // There and back, so that the vertical is crossed in both directions.
        for (float target : {c.to, c.from}) {
            move.SetCurrentDirection(Heading(target));
            int flips = 0;
            bool wasRight = move.m_IsRight;
            // The 60° turn takes ten frames; the other twenty would reveal a fish that keeps
            // flipping once it has arrived.
            for (int i = 0; i < 30; ++i) {
                arena.Step();
                flips += move.m_IsRight != wasRight;
                wasRight = move.m_IsRight;
                // Checked in every frame: the mirroring sits in the pivot's y scale and must agree
                // with m_IsRight even in the middle of a turn.
                EXPECT_EQ(move.m_CharacterControll->localScale().y, move.m_IsRight ? 1.0f : -1.0f);
            }
            EXPECT_EQ(flips, 1) << c.from << " to " << target;
            EXPECT_NEAR(HeadingOf(bot), target, 1e-3f);
        }
    }
}

TEST_F(CharacterMovementTest, DashIsTwoPointThreeTimesWhileManaLasts) {
    move.m_IsDashing = true;
    arena.Step();
    // 15 * 2.3 = 34.5.
    EXPECT_FLOAT_EQ(move.m_CurrentSpeed, 34.5f);
    bot.m_CurrentMP = 0;
    // The flag is raised again on purpose, so that empty mana alone has to bring the speed back to
    // normal.
    move.m_IsDashing = true;
    arena.Step();
    EXPECT_FLOAT_EQ(move.m_CurrentSpeed, 15.0f);
}

TEST_F(CharacterMovementTest, OverlappingBoostsDoNotStackAndTheFirstToEndEndsThem) {
    move.SpeedUp(50, 5);
    arena.Step();
    // Boosts are percentages of the normal speed: 15 + 50% = 22.5.
    EXPECT_FLOAT_EQ(move.m_CurrentSpeed, 22.5f);
    arena.StepSeconds(1.0f);
    move.SpeedUp(100, 2); // the newest sets the speed
    arena.Step();
    // 15 + 100% = 30. Stacked on the first boost it would have been more.
    EXPECT_FLOAT_EQ(move.m_CurrentSpeed, 30.0f);
    arena.StepSeconds(1.85f); // about 2.9 s after the first boost
    EXPECT_TRUE(move.m_IsSpeedUp);
    // The second boost, started about 1 s in for 2 s, runs out first and takes the longer one with
    // it.
    arena.StepSeconds(0.15f);
    EXPECT_FALSE(move.m_IsSpeedUp); // 3 s, not 5 s
    EXPECT_FLOAT_EQ(move.m_CurrentSpeed, 15.0f);
}

TEST_F(CharacterMovementTest, LastingBoostHoldsUntilTheNextStartAndAPooledFishComesBackUnboosted) {
    bot.IncreaseStatMoveSpeed(20);
    arena.Step();
    // 15 + 20% = 18.
    EXPECT_FLOAT_EQ(move.m_CurrentSpeed, 18.0f);
    // Ten seconds, so this boost is still running when the fish goes back to the pool.
    bot.SpeedUp(50, 10);
    SimplePool::Despawn(&bot.gameObject());
    Character& again = arena.Spawn(CharacterType::BOTCHARACTER, {0, 0, 0});
    ASSERT_EQ(&again, &bot);
    EXPECT_FALSE(move.m_IsSpeedUp);
    arena.Step();
    EXPECT_FLOAT_EQ(move.m_CurrentSpeed, 15.0f);
}

TEST_F(CharacterMovementTest, ThePlayerSlidesAlongTheArenaEdgeAndBotsAreNotHeldBack) {
    const GameManager& gm = arena.gameManager();
    Character& player = arena.Spawn(CharacterType::PLAYERCHARACTER, {gm.m_MaxX - 0.1f, 0, 0});
    for (Character* c : {&player, &bot}) {
        // The spawned player and the older bot get the same start, a tenth of a unit inside the
        // right edge and heading out at 45°.
        c->transform().SetPosition({gm.m_MaxX - 0.1f, 0, 0});
        Face(*c, 45);
        c->m_CharacterMovement->SetCurrentDirection(Heading(45));
    }
    arena.Step(30);
    EXPECT_FLOAT_EQ(player.transform().position().x, gm.m_MaxX);
    // Just x is held at the edge. In half a second y still gains 15 * 0.707 * 0.5 = 5.3 units, the
    // same as in open water.
    EXPECT_NEAR(player.transform().position().y, 15.0f * std::sin(glm::radians(45.0f)) * 0.5f, 1e-3f);
    EXPECT_NEAR(HeadingOf(player), 45.0f, 1e-3f);
    // The bot covers the same 5.3 units in x, which from 0.1 inside the edge ends about 5.2 beyond
    // it.
    EXPECT_GT(bot.transform().position().x, gm.m_MaxX + 5.0f);
}

TEST_F(CharacterMovementTest, EveryStartFacesRight) {
    Face(bot, 200);
    bot.StartGame();
    EXPECT_FLOAT_EQ(HeadingOf(bot), 0.0f);
}

} // namespace
} // namespace game
