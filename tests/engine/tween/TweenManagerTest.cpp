/*
 * Drives tweens by hand-fed time steps and checks the values they write, when they complete and
 * when their handles go dead. A motion pairs a getter, from which the start is read, with a setter
 * that receives the eased values; the manager advances it on each step. The fixture's fields serve
 * as the animated targets, and several tests build their own manager to compare short frames with
 * one long frame. No real clock is involved, so results depend only on the steps given.
 */
#include "engine/tween/TweenManager.h"

#include <cmath>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>
#include <gtest/gtest.h>

namespace engine {
namespace {

// A power of two, so frame sums hit pass boundaries exactly.
constexpr float kFrame = 1.0f / 64.0f;

class TweenManagerTest : public ::testing::Test {
protected:
    Motion ValueTo(float end) {
        return Motion::Float([this] { return value; }, [this](float v) { value = v; }, end);
    }
    Motion PositionTo(glm::vec3 end) {
        return Motion::Vector([this] { return position; }, [this](glm::vec3 p) { position = p; }, end);
    }
    std::function<void()> CountCompletion() {
        return [this] { ++completions; };
    }
    // Steps until the summed time reaches the given seconds. With the default frame, 0.5 s is
    // exactly 32 steps; a length that is no multiple of dt runs over by part of a step.
    void Run(float seconds, float dt = kFrame) {
        for (float t = 0.0f; t < seconds; t += dt) {
            tweens.Step(dt);
        }
    }

    TweenManager tweens;
    float value = 0.0f;
    glm::vec3 position{0.0f};
    int completions = 0;
};

TEST_F(TweenManagerTest, FollowsItsCurveAndCompletesOnceOnTheExactEndValue) {
    glm::vec3 seenAtCompletion{};
    const glm::vec3 end{3.3f, -2.7f, 0.0f};
    const Tween tween = tweens.Play(PositionTo(end), 0.55f, {.ease = Ease::OutBack, .onComplete = [&] {
                                                                 ++completions;
                                                                 seenAtCompletion = position;
                                                             }});
    // Half of 0.55 s, so the curve is sampled at 0.5, where OutBack gives about 1.0877 and x is
    // already past its end at roughly 3.59.
    tweens.Step(0.275f);
    EXPECT_NEAR(position.x, 3.3f * EaseValue(Ease::OutBack, 0.5f), 1e-4f);
    for (int i = 0; i < 60; ++i) {
        tweens.Step(1.0f / 60.0f); // the game's step: the sum misses 0.55 s, the last frame overshoots it
    }
    // Compared exactly, because the last frame must write the given end itself and not a sum that
    // carries rounding errors.
    EXPECT_EQ(seenAtCompletion, end);
    EXPECT_EQ(position, end);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tweens.IsActive(tween));
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenManagerTest, DelayWaitsThenReadsTheStartValue) {
    tweens.Play(ValueTo(10.0f), 1.0f, {.ease = Ease::Linear, .delay = 0.5f});
    Run(0.25f);
    EXPECT_EQ(value, 0.0f);
    value = 4.0f; // moved by someone else while the tween waits
    // This uses up the delay with nothing left over. The tween reads 4 as its start, so half a
    // second later it stands at 4 + (10 - 4) × 0.5 = 7.
    Run(0.25f);
    EXPECT_EQ(value, 4.0f);
    Run(0.5f);
    EXPECT_FLOAT_EQ(value, 7.0f);
}

TEST_F(TweenManagerTest, FrameThatEndsTheDelayCarriesTheRestIntoTheTween) {
    tweens.Play(ValueTo(1.0f), 1.0f, {.ease = Ease::Linear, .delay = 0.5f});
    // The delay takes 0.5 s of this step and the remaining 0.25 s goes into the one-second tween,
    // which gives 0.25.
    tweens.Step(0.75f);
    EXPECT_FLOAT_EQ(value, 0.25f);
}

TEST_F(TweenManagerTest, LoopsRestartOrYoyoAndCompleteWhereTheLastPassEnds) {
    struct Case {
        int loops;
        LoopType type;
        float seconds;
        float expected;
        bool active;
    };
    // Each pass lasts one second and runs from 0 to 1. With Yoyo every second pass runs backwards:
    // at 1.25 s the value is 1 - 0.25 = 0.75, while at 2.25 s the third pass runs forwards again
    // and gives 0.25. An even number of Yoyo passes therefore ends at 0. A count of -1 never ends,
    // and 0 plays a single pass.
    const Case cases[] = {
        {2, LoopType::Restart, 1.25f, 0.25f, true},   {2, LoopType::Restart, 2.0f, 1.0f, false},
        {2, LoopType::Yoyo, 1.25f, 0.75f, true},      {2, LoopType::Yoyo, 2.0f, 0.0f, false},
        {3, LoopType::Yoyo, 2.25f, 0.25f, true},      {3, LoopType::Yoyo, 3.0f, 1.0f, false},
        {-1, LoopType::Restart, 10.25f, 0.25f, true}, {-1, LoopType::Yoyo, 10.25f, 0.25f, true},
        {-1, LoopType::Yoyo, 11.25f, 0.75f, true},    {0, LoopType::Yoyo, 1.0f, 1.0f, false},
    };
    for (const Case& c : cases) {
        // Many short frames and one long frame must agree.
        for (const float dt : {kFrame, c.seconds}) {
            // A fresh manager, value and counter for each step size keep the two runs independent.
            TweenManager manager;
            float v = 0.0f;
            int done = 0;
            const Tween tween = manager.Play(
                Motion::Float([&] { return v; }, [&](float x) { v = x; }, 1.0f), 1.0f,
                {.ease = Ease::Linear, .loops = c.loops, .loopType = c.type, .onComplete = [&] { ++done; }});
            // When dt equals the whole length this loop makes one step, which has to cross several
            // pass boundaries at once.
            for (float t = 0.0f; t < c.seconds; t += dt) {
                manager.Step(dt);
            }
            SCOPED_TRACE(testing::Message() << "loops " << c.loops << " yoyo " << (c.type == LoopType::Yoyo) << " at "
                                            << c.seconds << " s, dt " << dt);
            EXPECT_FLOAT_EQ(v, c.expected);
            EXPECT_EQ(manager.IsActive(tween), c.active);
            EXPECT_EQ(done, c.active ? 0 : 1);
        }
    }
}

TEST_F(TweenManagerTest, KillStopsWithoutCompletionUnlessAskedToComplete) {
    const Tween plain = tweens.Play(ValueTo(1.0f), 1.0f, {.ease = Ease::Linear, .onComplete = CountCompletion()});
    Run(0.5f);
    EXPECT_TRUE(tweens.Kill(plain));
    // The handle went dead with the first kill, so a second one finds nothing and reports false.
    EXPECT_FALSE(tweens.Kill(plain));
    Run(1.0f);
    EXPECT_FLOAT_EQ(value, 0.5f);
    EXPECT_EQ(completions, 0);

    // Completing in the middle of a delay still reads the start and lands on the end.
    const Tween waiting =
        tweens.Play(PositionTo({1.0f, 1.0f, 0.0f}).Relative(), 1.0f, {.delay = 5.0f, .onComplete = CountCompletion()});
    // Moved after Play but before the delay is over. The end is (2, 0, 0) + (1, 1, 0) = (3, 1, 0),
    // which shows that a relative motion takes its start when it is completed, not when it is
    // queued.
    position = {2.0f, 0.0f, 0.0f};
    EXPECT_TRUE(tweens.Kill(waiting, true));
    EXPECT_EQ(position, glm::vec3(3.0f, 1.0f, 0.0f));
    EXPECT_EQ(completions, 1);
    // Longer than the delay and the duration together, so a tween that had survived the kill would
    // complete a second time here.
    Run(6.0f);
    EXPECT_EQ(completions, 1);

    // A default handle refers to no tween, so killing it is harmless and returns false.
    EXPECT_FALSE(tweens.Kill(Tween{}));
}

TEST_F(TweenManagerTest, CompletingAnEndlessYoyoEndsItsCurrentPass) {
    const Tween swing = tweens.Play(
        ValueTo(7.0f), 1.0f,
        {.ease = Ease::InOutSine, .loops = -1, .loopType = LoopType::Yoyo, .onComplete = CountCompletion()});
    Run(1.5f); // on the way back
    EXPECT_TRUE(tweens.Kill(swing, true));
    // The second pass runs from 7 back to 0, so completing it lands on 0 and not on the motion's
    // end value.
    EXPECT_EQ(value, 0.0f);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenManagerTest, KillTargetStopsOnlyThatTargetsTweens) {
    int dots[3] = {};
    float scales[3] = {1.0f, 1.0f, 1.0f};
    std::vector<Tween> handles;
    for (int i = 0; i < 3; ++i) {
        // The index modulo 2 gives tweens 0 and 2 the same target and tween 1 another, so killing
        // the first target must stop exactly two.
        handles.push_back(
            tweens.Play(Motion::Float([&, i] { return scales[i]; }, [&, i](float s) { scales[i] = s; }, 2.0f), 0.5f,
                        {.loops = -1, .loopType = LoopType::Yoyo, .target = &dots[i % 2]}));
    }
    EXPECT_EQ(tweens.KillTarget(&dots[0]), 2u);
    EXPECT_EQ(tweens.KillTarget(&dots[0]), 0u);
    EXPECT_EQ(tweens.KillTarget(nullptr), 0u);
    EXPECT_FALSE(tweens.IsActive(handles[0]));
    EXPECT_TRUE(tweens.IsActive(handles[1]));
    EXPECT_FALSE(tweens.IsActive(handles[2]));
    Run(0.25f);
    // Tween 0 was killed before the first step, so its setter never ran.
    EXPECT_EQ(scales[0], 1.0f);
    EXPECT_GT(scales[1], 1.0f);
}

TEST_F(TweenManagerTest, CompletionMayKillItsOwnHandleAndStartTheNextMove) {
    // A swimmer that heads for a new point whenever it arrives, killing its running move first.
    Tween current;
    int legs = 0;
    // Captures itself by reference and is copied into each tween's options, so the variable has to
    // outlive the steps that run it. The kill returns false on the first call because the handle
    // is empty, and later because a tween is already inactive when its completion runs.
    std::function<void()> move = [&] {
        EXPECT_FALSE(tweens.Kill(current));
        ++legs;
        current = tweens.Play(ValueTo(1.0f).Relative(), 1.0f, {.ease = Ease::Linear, .onComplete = move});
    };
    move();
    Run(1.0f, 0.25f);
    EXPECT_EQ(legs, 2);
    EXPECT_EQ(value, 1.0f); // the new move waits for the next frame
    tweens.Step(0.25f);
    EXPECT_FLOAT_EQ(value, 1.25f);
    // Eight steps: the second leg has 0.75 s left and ends on the third, the third leg ends on the
    // seventh, and the eighth moves the fourth leg, which is still active.
    Run(2.0f, 0.25f);
    EXPECT_EQ(legs, 4);
    EXPECT_EQ(tweens.ActiveCount(), 1u);
}

TEST_F(TweenManagerTest, TweenOfAGoneTargetStopsSilently) {
    auto owner = std::make_shared<int>(0);
    const std::weak_ptr<int> token = owner;
    int sets = 0;
    const Tween tween = tweens.Play(Motion::Float([] { return 0.0f; }, [&](float) { ++sets; }, 1.0f), 1.0f,
                                    {.alive = [token] { return !token.expired(); }, .onComplete = CountCompletion()});
    Run(0.25f);
    const int setsWhileAlive = sets;
    EXPECT_GT(setsWhileAlive, 0);
    owner.reset();
    // Returns true because the tween was still held by the manager, yet neither the setter nor the
    // completion callback may run.
    EXPECT_TRUE(tweens.Kill(tween, true)); // asked to complete, but there is nothing left to complete
    Run(2.0f);
    EXPECT_EQ(sets, setsWhileAlive);
    EXPECT_EQ(completions, 0);

    bool alive = true;
    // The same rule met through ordinary stepping: once the check reports false, the manager drops
    // the tween without writing or completing.
    tweens.Play(ValueTo(1.0f), 1.0f, {.alive = [&] { return alive; }, .onComplete = CountCompletion()});
    Run(0.5f);
    const float left = value;
    alive = false;
    Run(1.0f);
    EXPECT_EQ(value, left);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenManagerTest, SequencePlaysStepsInOrderAndEachStartsWhereThePreviousEnded) {
    // Pop up, hold, then settle by a relative amount, which shows the second step read the first one's end.
    for (const float dt : {kFrame, 2.0f}) {
        TweenManager manager;
        // The fixture's value and counter are shared by both passes of the loop, so they are reset
        // before each.
        value = 1.0f;
        completions = 0;
        std::vector<float> seen;
        TweenSequence pop;
        // The sequence lasts 0.25 + 0.5 + 0.25 = 1 s. The samples fall halfway up (1.1), in the
        // hold (1.2), halfway down (1.2 - 0.25 = 0.95) and after the end; the completion at 1 s
        // adds 0.7 before the last sample.
        pop.Append(ValueTo(1.2f), 0.25f, Ease::Linear)
            .AppendInterval(0.5f)
            .Append(ValueTo(-0.5f).Relative(), 0.25f, Ease::Linear);
        manager.Play(pop, {.onComplete = [&] {
                         ++completions;
                         seen.push_back(value);
                     }});
        float clock = 0.0f;
        for (const float at : {0.125f, 0.5f, 0.875f, 2.0f}) {
            // The clock carries on from one sample to the next. A step of 2 s passes the last
            // sample time at once, so the later samples take no step.
            for (; clock < at; clock += dt) {
                manager.Step(dt);
            }
            seen.push_back(value);
        }
        // With one long frame only the completion and the final sample see a value: both the end.
        const std::vector<float> expected = dt == kFrame ? std::vector<float>{1.1f, 1.2f, 0.95f, 0.7f, 0.7f}
                                                         : std::vector<float>{0.7f, 0.7f, 0.7f, 0.7f, 0.7f};
        ASSERT_EQ(seen.size(), expected.size());
        for (std::size_t i = 0; i < seen.size(); ++i) {
            EXPECT_NEAR(seen[i], expected[i], 1e-5f) << "sample " << i << ", dt " << dt;
        }
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(TweenManagerTest, RotationTurnsTheShortWayAndAlphaStaysInRange) {
    float angle = 350.0f;
    // From 350 to 10 the short way is 20 degrees forwards, so the halfway value is 360. The end is
    // written as 10, not as the equivalent 370.
    tweens.Play(Motion::Rotation([&] { return angle; }, [&](float a) { angle = a; }, 10.0f), 1.0f,
                {.ease = Ease::Linear});
    float alpha = 0.5f;
    float highest = 0.0f;
    tweens.Play(Motion::Alpha([&] { return alpha; },
                              [&](float a) {
                                  alpha = a;
                                  // Keeps the largest value the setter was ever given. OutBack
                                  // would reach about 0.5 + 0.5 × 1.0877 = 1.04 halfway, so the
                                  // final value alone would not show that the overshoot is cut
                                  // off.
                                  highest = std::max(highest, a);
                              },
                              1.0f),
                1.0f, {.ease = Ease::OutBack});
    Run(0.5f);
    EXPECT_FLOAT_EQ(angle, 360.0f);
    Run(0.5f);
    EXPECT_EQ(angle, 10.0f);
    EXPECT_EQ(alpha, 1.0f);
    EXPECT_LE(highest, 1.0f);
}

} // namespace
} // namespace engine
