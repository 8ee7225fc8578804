// Bot decisions in a headless arena: what a bot goes for, whom it ignores, how often it dashes, when it
// decides again, and how it comes back into the arena. Also the same brain steering the player's fish.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "game/bots/BotBrain.h"
#include "game/bots/BotController.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterMovement.h"
#include "game/match/GameManager.h"
#include "game/util/SimplePool.h"
#include "support/ArenaFixture.h"

namespace game {
namespace {

// Dereferences without a check, so it is only for characters that were spawned with a brain.
BotController& Brain(Character& c) { return *c.gameObject().GetComponent<BotController>(); }
// The direction the fish wants, not its speed, so it can be read even when movement is switched
// off.
glm::vec3 Heading(Character& c) { return c.m_CharacterMovement->m_CurrentDirection; }
glm::vec3 Position(Character& c) { return c.transform().position(); }

/// Whether the wanted direction of `c` points at `target` (within a few degrees: both may have moved a
/// little in the frame since the decision).
bool AimsAt(Character& c, const glm::vec3& target) {
    // The dot product of two unit vectors is the cosine of the angle between them; 0.995 allows
    // about 5.7 degrees. The target must not be at the character's own position, where there is no
    // direction to normalise.
    return glm::dot(Heading(c), glm::normalize(target - Position(c))) > 0.995f;
}

/// A fish that stays where it is put: it may think (`thinks`) but never swims.
Character& Pinned(ArenaFixture& arena, CharacterType type, const glm::vec3& pos, bool thinks = false) {
    Character& c = arena.Spawn(type, pos);
    // The check is needed because a fish may have been spawned without a brain, as the player is
    // in most of these arenas.
    if (BotController* brain = c.gameObject().GetComponent<BotController>()) brain->SetEnabled(thinks);
    c.m_CharacterMovement->SetEnabled(false);
    return c;
}

void Star(const glm::vec3& pos) { SimplePool::Spawn(engine::Resources::Load("Food/Star"), pos); }

/// Whether the ray from `from` along `dir` enters the arena shrunk by the bots' inner margin.
bool PointsIntoInnerArena(const GameManager& gm, const glm::vec3& from, const glm::vec3& dir) {
    // Clips the ray against the box one axis at a time and keeps the stretch that lies inside on
    // both. With a box from -10 to 10 and a start at (14, 0), the direction (-1, 0) gives 24 and 4
    // on x, swapped to 4..24; y adds no limit, and 4 <= 24 means a hit.
    const float m = BotController::kInnerMargin;
    const float lo[2] = {gm.m_MinX + m, gm.m_MinY + m}, hi[2] = {gm.m_MaxX - m, gm.m_MaxY - m};
    // Starting at 0 rules out a box behind the start. In the same example the direction (1, 0)
    // gives -24..-4, so `leave` is -4, below `enter`, and the ray misses.
    float enter = 0.0f, leave = 1e9f;
    for (int axis = 0; axis < 2; ++axis) {
        // Along this axis the ray never moves, so it is either between the edges all the way or
        // never. Handling it here also avoids a division by zero.
        if (dir[axis] == 0.0f) {
            if (from[axis] < lo[axis] || from[axis] > hi[axis]) return false;
            continue;
        }
        float t0 = (lo[axis] - from[axis]) / dir[axis], t1 = (hi[axis] - from[axis]) / dir[axis];
        if (t0 > t1) std::swap(t0, t1);
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
    }
    return enter <= leave;
}

// Allows only about 0.08 degrees, far stricter than AimsAt, because it has to tell a newly drawn
// heading from an unchanged one. Both arguments must be unit vectors.
bool SameHeading(const glm::vec3& a, const glm::vec3& b) { return glm::dot(a, b) > 0.999999f; }

class BotControllerTest : public ::testing::Test {
protected:
    // Only the bots get a brain here: the second argument is the player's hook and is left empty.
    ArenaFixture arena{11, {}, AddBotBrain};
    const GameManager& gm = arena.gameManager();
};

// Each case gets its own arena, so nothing of one case is in sight in the next.
TEST(BotDecisionTest, GoesForTheClosestFoodBeforeAnyFishElseTheClosestFish) {
    struct Case {
        const char* what;
        std::vector<glm::vec3> stars, fish;
        glm::vec3 expectedTarget;
    };
    // The origin is the bot's place. In the second case the fish is nearest at 6, yet the food at
    // 7 wins over both it and the food at 10. In the third the distances are 9 and about 6.1.
    const Case cases[] = {
        {"food and a closer fish", {{0, 8, 0}}, {{6, 0, 0}}, {0, 8, 0}},
        {"two pieces of food", {{0, -10, 0}, {-7, 0, 0}}, {{6, 0, 0}}, {-7, 0, 0}},
        {"fish only", {}, {{0, 9, 0}, {-6, -1, 0}}, {-6, -1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ArenaFixture arena(5, {}, AddBotBrain);
        Character& bot = arena.Spawn(CharacterType::BOTCHARACTER, {0, 0, 0});
        for (const glm::vec3& s : c.stars) Star(s);
        for (const glm::vec3& f : c.fish) Pinned(arena, CharacterType::BOTCHARACTER, f);
        // One frame is enough, since a newly spawned bot makes its first decision at once.
        arena.Step();
        EXPECT_TRUE(AimsAt(bot, c.expectedTarget));
        EXPECT_EQ(Brain(bot).HasFoodAround(), !c.stars.empty());
        // The new delay may already have been counted down by one frame, so the lower bound gives
        // that much slack.
        EXPECT_GE(Brain(bot).m_TimeDelayToNextAction, BotController::kDecisionDelayMin - ArenaFixture::kFrame);
        EXPECT_LE(Brain(bot).m_TimeDelayToNextAction, BotController::kDecisionDelayMax);
    }
}

TEST(BotDecisionTest, ABotThatMayNotAttackThePlayerIgnoresIt) {
    struct Case {
        bool canAttackPlayer;
        bool withOtherBot;
        std::optional<glm::vec3> expectedTarget; // none: it wanders
    };
    const glm::vec3 playerAt{6, 0, 0}, otherBotAt{0, -9, 0};
    // In the last case the player is at 6 and the other bot at 9. Aiming at the farther one shows
    // that the player is skipped and not merely outranked by distance.
    const Case cases[] = {
        {false, false, std::nullopt},
        {true, false, playerAt},
        {false, true, otherBotAt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "canAttackPlayer " << c.canAttackPlayer << " otherBot " << c.withOtherBot);
        ArenaFixture arena(5, {}, AddBotBrain);
        Pinned(arena, CharacterType::PLAYERCHARACTER, playerAt);
        Character& bot = arena.Spawn(CharacterType::BOTCHARACTER, {0, 0, 0});
        // Has to be set before the step, because the first decision is made in it.
        Brain(bot).m_CanAttackPlayer = c.canAttackPlayer;
        if (c.withOtherBot) Pinned(arena, CharacterType::BOTCHARACTER, otherBotAt);
        arena.Step();
        EXPECT_EQ(Brain(bot).HasEnemyAround(), c.expectedTarget.has_value());
        if (c.expectedTarget) {
            EXPECT_TRUE(AimsAt(bot, *c.expectedTarget));
        }
    }
}

TEST_F(BotControllerTest, NothingInSightMeansWanderingTowardAnInnerPointWithoutDash) {
    const glm::vec3 corner{gm.m_MaxX - 2, gm.m_MaxY - 2, 0}; // outside the inner arena, so the aim tells
    Character& bot = Pinned(arena, CharacterType::BOTCHARACTER, corner, true);
    Star(corner - glm::vec3(BotController::kInnerMargin + 3, 0, 0)); // just out of sight
    for (int i = 0; i < 200; ++i) {
        // A negative delay makes the bot decide in the next frame, so the loop sees 200 separate
        // decisions instead of one every few seconds.
        Brain(bot).m_TimeDelayToNextAction = -1.0f;
        arena.Step();
        ASSERT_FALSE(Brain(bot).HasFoodAround());
        ASSERT_FALSE(Brain(bot).HasEnemyAround());
        ASSERT_FALSE(bot.m_CharacterMovement->m_IsDashing);
        ASSERT_NEAR(glm::length(Heading(bot)), 1.0f, 1e-4f);
        ASSERT_TRUE(PointsIntoInnerArena(gm, Position(bot), Heading(bot)));
    }
}

TEST_F(BotControllerTest, AboutThirtyPercentOfChasesStartWithADash) {
    Character& bot = Pinned(arena, CharacterType::BOTCHARACTER, {0, 0, 0}, true);
    Star({0, 8, 0});
    constexpr int kChases = 3000;
    int dashes = 0;
    for (int i = 0; i < kChases; ++i) {
        bot.m_CurrentMP = bot.m_MaxMP; // an empty tank would end a dash before we look
        Brain(bot).m_TimeDelayToNextAction = -1.0f;
        arena.Step();
        ASSERT_TRUE(Brain(bot).HasFoodAround());
        dashes += bot.m_CharacterMovement->m_IsDashing ? 1 : 0;
    }
    // With 3000 tries at a rate of 0.3 the standard deviation is about 0.008, so a tolerance of
    // 0.03, or 810 to 990 dashes, leaves room for chance but still catches a wrong rate.
    EXPECT_NEAR(static_cast<double>(dashes) / kChases, BotController::kChaseDashRate, 0.03);
}

TEST(BotDelayTest, EatingAndKillingMakeTheBotDecideSooner) {
    struct Case {
        const char* what;
        bool kill;
        float min, max;
    };
    const Case cases[] = {
        {"kill", true, BotController::kKillDelayMin, BotController::kKillDelayMax},
        {"star", false, BotController::kEatDelayMin, BotController::kEatDelayMax},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ArenaFixture arena(9, {}, AddBotBrain);
        Character& bot = Pinned(arena, CharacterType::BOTCHARACTER, {0, 0, 0}, true);
        BotController& brain = Brain(bot);
        for (int round = 0; round < 20; ++round) {
            brain.m_TimeDelayToNextAction = 10.0f; // well before its own next decision
            if (c.kill) {
                Character& victim = Pinned(arena, CharacterType::BOTCHARACTER, {0, 30, 0});
                // A new fish starts shielded, so the shield has to go before the kill can count.
                victim.m_Shield->SetActive(false);
                bot.OnKillEnemy(victim);
                ASSERT_TRUE(victim.m_IsDead);
            } else {
                bot.EatStar();
            }
            // Read before any step, so it is exactly the value the callback set.
            const float delay = brain.m_TimeDelayToNextAction;
            ASSERT_GE(delay, c.min);
            ASSERT_LE(delay, c.max);
            // The next decision sets a fresh 2-5 s delay, so the delay jumps up when it happens.
            float waited = 0.0f, previous = delay;
            // Runs while the delay counts down. From 0.5 it falls frame by frame to about zero,
            // then jumps to at least 2, which ends the loop with `waited` near 0.5.
            while (brain.m_TimeDelayToNextAction <= previous) {
                previous = brain.m_TimeDelayToNextAction;
                arena.Step();
                waited += ArenaFixture::kFrame;
                // Also bounds the loop: a bot that never decided again would fail here instead of
                // running on.
                ASSERT_LE(waited, c.max + 2 * ArenaFixture::kFrame);
            }
            EXPECT_NEAR(waited, delay, 2 * ArenaFixture::kFrame);
        }
    }
}

TEST(BotDelayTest, TheBrainKeepsCallbacksTheCharacterAlreadyHad) {
    int eaten = 0, kills = 0;
    ArenaFixture arena(3, {}, [&](engine::GameObject& root, bool forPlayer) {
        // The callbacks are set before the brain is added, so the brain finds them in place and
        // has to call them along with its own work.
        Character& c = *root.GetComponent<Character>();
        c.m_OnEatFoodCallback = [&] { ++eaten; };
        c.m_OnKillEnemyCallback = [&] { ++kills; };
        AddBotBrain(root, forPlayer);
    });
    Character& bot = Pinned(arena, CharacterType::BOTCHARACTER, {0, 0, 0}, true);
    Character& victim = Pinned(arena, CharacterType::BOTCHARACTER, {0, 30, 0});
    victim.m_Shield->SetActive(false);
    Brain(bot).m_TimeDelayToNextAction = 10.0f;
    bot.EatStar();
    EXPECT_EQ(eaten, 1);
    // The counter above shows that the old callback ran; this shows that the brain's ran too,
    // since the delay fell from 10.
    EXPECT_LE(Brain(bot).m_TimeDelayToNextAction, BotController::kEatDelayMax);
    // Raised again so that the check after the kill cannot pass on the short delay left by eating.
    Brain(bot).m_TimeDelayToNextAction = 10.0f;
    bot.OnKillEnemy(victim);
    EXPECT_EQ(kills, 1);
    EXPECT_LE(Brain(bot).m_TimeDelayToNextAction, BotController::kKillDelayMax);
}

TEST_F(BotControllerTest, OutsideTheArenaItReAimsInwardEverySecondUntilBackInside) {
    // Pinned outside, so only the steering shows.
    Character& bot = Pinned(arena, CharacterType::BOTCHARACTER, {gm.m_MaxX + 4, 0, 0}, true);
    BotController& brain = Brain(bot);

    std::vector<float> reAims;
    glm::vec3 last = Heading(bot);
    const double start = engine::Time::time;
    // In 3.5 seconds the aims fall at about 0, 1, 2 and 3 seconds, hence the four expected below.
    while (engine::Time::time - start < 3.5f) {
        // True in the frame within half a frame of 1.5 seconds, midway between two aims, so a
        // heading changed by this decision would show up as an extra entry.
        if (std::abs(engine::Time::time - start - 1.5f) < ArenaFixture::kFrame / 2)
            brain.m_TimeDelayToNextAction = -1.0f; // a wandering decision meanwhile keeps the return heading
        arena.Step();
        ASSERT_TRUE(brain.m_IsChangeDirection);
        ASSERT_TRUE(PointsIntoInnerArena(gm, Position(bot), Heading(bot)));
        // Each aim goes to a random inner point, so a changed heading marks a new one.
        if (!SameHeading(Heading(bot), last)) reAims.push_back(engine::Time::time - start);
        last = Heading(bot);
    }
    // At once, then every second (the first frame at or past it).
    ASSERT_EQ(reAims.size(), 4u);
    EXPECT_LE(reAims[0], ArenaFixture::kFrame * 1.01f);
    for (std::size_t i = 1; i < reAims.size(); ++i) {
        EXPECT_GE(reAims[i] - reAims[i - 1], BotController::kReAimSeconds - 1e-4f);
        EXPECT_LE(reAims[i] - reAims[i - 1], BotController::kReAimSeconds + 1.5f * ArenaFixture::kFrame);
    }

    bot.transform().SetPosition({0, 0, 0});
    // The flag may stay set until the current one-second wait is over, so a full second and one
    // more frame must pass.
    arena.StepSeconds(1.0f + ArenaFixture::kFrame);
    EXPECT_FALSE(brain.m_IsChangeDirection);
    EXPECT_FALSE(brain.m_IsOutMap);
}

TEST_F(BotControllerTest, ASwimmingBotThatLeavesTheArenaComesBack) {
    Character& bot = arena.Spawn(CharacterType::BOTCHARACTER, {gm.m_MaxX - 1, 0, 0});
    // Longer than the four seconds simulated below.
    Brain(bot).m_TimeDelayToNextAction = 100.0f; // no wandering: only the steering back turns it
    // One unit from the edge and heading straight out, so the bot soon crosses it.
    bot.m_CharacterMovement->SetCurrentDirection({1, 0, 0});
    float outFor = 0.0f;
    for (int frame = 0; frame < 4 * 60; ++frame) {
        arena.Step();
        if (Brain(bot).IsOutMap()) outFor += ArenaFixture::kFrame;
    }
    // Without this the test would also pass for a bot that never left. The upper bound is on the
    // total time outside, added up over all frames.
    EXPECT_GT(outFor, 0.0f);
    EXPECT_LT(outFor, 2.0f);
    EXPECT_FALSE(Brain(bot).IsOutMap());
    EXPECT_FALSE(Brain(bot).m_IsChangeDirection);
}

TEST_F(BotControllerTest, ARespawnedBotStillSteersBackAfterItsRoutineWasCutShort) {
    Character& bot = Pinned(arena, CharacterType::BOTCHARACTER, {gm.m_MaxX + 4, 0, 0}, true);
    arena.Step();
    ASSERT_TRUE(Brain(bot).m_IsChangeDirection);

    // Back to the pool mid-routine, out again at the same outside spot, heading further out.
    bot.gameObject().SetActive(false);
    bot.gameObject().SetActive(true);
    // Pointing outward, so an inward heading after the step can only come from a new aim.
    bot.m_CharacterMovement->SetCurrentDirection({1, 0, 0});
    arena.Step();
    EXPECT_TRUE(Brain(bot).m_IsChangeDirection);
    EXPECT_TRUE(PointsIntoInnerArena(gm, Position(bot), Heading(bot)));
}

TEST_F(BotControllerTest, OutOfMapMeansStrictlyBeyondAnEdgeAndRandomPointsKeepTheMargin) {
    Character& bot = Pinned(arena, CharacterType::BOTCHARACTER, {0, 0, 0});
    const float e = 0.01f;
    // A bot exactly on the edge, even in a corner, is still inside; 0.01 beyond any one side is
    // out.
    const std::pair<glm::vec3, bool> cases[] = {
        {{gm.m_MaxX, gm.m_MaxY, 0}, false}, {{gm.m_MinX, gm.m_MinY, 0}, false}, {{gm.m_MaxX + e, 0, 0}, true},
        {{gm.m_MinX - e, 0, 0}, true},      {{0, gm.m_MaxY + e, 0}, true},      {{0, gm.m_MinY - e, 0}, true},
    };
    for (auto [pos, out] : cases) {
        // No step is needed, since IsOutMap goes by the position at the time of the call.
        bot.transform().SetPosition(pos);
        EXPECT_EQ(Brain(bot).IsOutMap(), out) << pos.x << ", " << pos.y;
    }
    const float m = BotController::kInnerMargin;
    for (int i = 0; i < 1000; ++i) {
        const glm::vec3 p = Brain(bot).GetRandomPointOnMap(m);
        ASSERT_GE(p.x, gm.m_MinX + m);
        ASSERT_LE(p.x, gm.m_MaxX - m);
        ASSERT_GE(p.y, gm.m_MinY + m);
        ASSERT_LE(p.y, gm.m_MaxY - m);
        ASSERT_EQ(p.z, 0.0f);
    }
}

TEST_F(BotControllerTest, AWanderingHeadingIsAUnitVectorWhereverTheBotIs) {
    // A speed beyond any range swept a bot to infinity; its heading then came out NaN for ever.
    Character& bot = Pinned(arena, CharacterType::BOTCHARACTER, {0, 0, 0});
    const float inf = std::numeric_limits<float>::infinity();
    for (const glm::vec3 at : {glm::vec3(3, 4, 0), glm::vec3(inf, 0, 0), glm::vec3(std::nanf(""), 1, 0)}) {
        bot.transform().SetPosition(at);
        const glm::vec3 heading = Brain(bot).GetRandomDirection();
        // From an infinite position a plain normalise divides infinity by infinity and gives NaN.
        // A NaN length fails this check too, because it compares as near to nothing.
        EXPECT_NEAR(glm::length(heading), 1.0f, 1e-5f) << at.x;
    }
}

TEST(AutoplayTest, ThePlayersBrainHuntsBotsAndDashesOnlyWhileAlive) {
    ArenaFixture arena(13, AddBotBrain, AddBotBrain);
    // The player thinks but cannot swim, and the bot 7 units away does neither, so the target
    // stays in sight through all the forced decisions.
    Character& player = Pinned(arena, CharacterType::PLAYERCHARACTER, {0, 15, 0}, true);
    Character& bot = Pinned(arena, CharacterType::BOTCHARACTER, {7, 15, 0});
    arena.Step();
    EXPECT_TRUE(AimsAt(player, Position(bot)));

    auto countDashes = [&](int chases) {
        int dashes = 0;
        for (int i = 0; i < chases; ++i) {
            // Mana is refilled each round, so after the death an empty tank cannot be what stops
            // the dashes.
            player.m_CurrentMP = player.m_MaxMP;
            Brain(player).m_TimeDelayToNextAction = -1.0f;
            arena.Step();
            dashes += player.m_CharacterMovement->m_IsDashing ? 1 : 0;
        }
        return dashes;
    };
    // At about 30 percent a chase, 40 chases without a dash have a chance of less than one in a
    // million. That makes the zero after the death a real result.
    EXPECT_GT(countDashes(40), 0);

    player.m_Shield->SetActive(false);
    bot.OnKillEnemy(player);
    ASSERT_TRUE(player.m_IsDead);
    EXPECT_EQ(countDashes(40), 0); // the player's dash rules hold: no dash while dead
}

} // namespace
} // namespace game
