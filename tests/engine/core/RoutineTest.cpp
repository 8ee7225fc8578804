/*
 * Checks when coroutine routines start, resume and end. Waiter's routines log how far they have
 * come and suspend at each co_await; the fixture's Frame advances the clock and runs the phases
 * that resume them. The routines belong to the object of the component that starts them, so
 * deactivating or destroying that object ends them. Time is static and is reset around each
 * fixture test.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {

struct Waiter : Component {
    std::vector<std::string> log;
    bool flag = false;

    // Calling this runs none of the body. StartRoutine runs it up to the first wait, which is why
    // the log stays empty when an inactive object is refused.
    Routine Seconds(float s) {
        log.push_back("start");
        co_await WaitSeconds{s};
        log.push_back("after seconds");
    }
    Routine Frames() {
        log.push_back("f0");
        co_await NextFrame{};
        log.push_back("f1");
        co_await EndOfFrame{};
        log.push_back("end-of-f1");
        co_await NextFrame{};
        log.push_back("f2");
    }
    Routine Until() {
        // The condition captures this, so it must not be checked after the component is gone;
        // destroying the object ends the routine first.
        co_await WaitUntil{[this] { return flag; }};
        log.push_back("condition");
    }
};

class RoutineTest : public ::testing::Test {
protected:
    void SetUp() override { Time::Reset(); }
    void TearDown() override { Time::Reset(); }
    void Frame(double dt = 1.0 / 60.0) {
        // The clock moves before the phases, so a wait that runs out in this frame is seen by
        // RunRoutines in the same frame.
        Time::Advance(dt, dt);
        scenes.RunUpdate();
        scenes.RunRoutines();
        scenes.RunLateUpdate();
        marks.push_back("render");
        scenes.RunEndOfFrame();
        scenes.Flush();
    }
    SceneManager scenes;
    // Must come after scenes: members are initialised in the order of declaration, and this one
    // creates its object there.
    Waiter& w = scenes.CreateGameObject("w").AddComponent<Waiter>();
    std::vector<std::string> marks;
};

TEST_F(RoutineTest, RunsAtOnceUntilFirstWaitAndResumesWhenTimeHasPassed) {
    w.StartRoutine(w.Seconds(0.5f));
    EXPECT_EQ(w.log, std::vector<std::string>{"start"});
    // 29 frames of 1/60 s are 0.483 s, short of the half second. The 30th reaches it, and one more
    // leaves room for rounding.
    for (int i = 0; i < 29; ++i) Frame();
    EXPECT_EQ(w.log.size(), 1u);
    Frame();
    Frame();
    EXPECT_EQ(w.log.back(), "after seconds");
    EXPECT_EQ(scenes.routines().Count(), 0u);
}

TEST_F(RoutineTest, NextFrameAndEndOfFrameResumeInTheirPhases) {
    w.StartRoutine(w.Frames());
    Frame();
    // The first wait ends in RunRoutines and the second in RunEndOfFrame of the same frame. The
    // third begins at the end of that frame, so it lasts until the next one.
    EXPECT_EQ(w.log, (std::vector<std::string>{"f0", "f1", "end-of-f1"}));
    Frame();
    EXPECT_EQ(w.log.back(), "f2");
}

TEST_F(RoutineTest, WaitUntilChecksEveryFrame) {
    w.StartRoutine(w.Until());
    Frame();
    EXPECT_TRUE(w.log.empty());
    w.flag = true;
    Frame();
    EXPECT_EQ(w.log, std::vector<std::string>{"condition"});
}

TEST_F(RoutineTest, HandleStopsOneRoutine) {
    // Two runs of the same function, so that stopping by handle must tell them apart. Ten frames
    // are 0.167 s, enough for the other to finish.
    RoutineHandle h = w.StartRoutine(w.Seconds(0.1f));
    RoutineHandle other = w.StartRoutine(w.Seconds(0.1f));
    w.StopRoutine(h);
    EXPECT_FALSE(h);
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_EQ(w.log, (std::vector<std::string>{"start", "start", "after seconds"}));
    EXPECT_FALSE(scenes.routines().IsRunning(other));
}

TEST_F(RoutineTest, DeactivatingOrDestroyingTheObjectEndsItsRoutines) {
    w.StartRoutine(w.Seconds(0.1f));
    w.gameObject().SetActive(false);
    // Activating the object again does not bring back the routine that was ended.
    w.gameObject().SetActive(true);
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_EQ(w.log, std::vector<std::string>{"start"});

    w.StartRoutine(w.Seconds(0.1f));
    scenes.Destroy(w.gameObject());
    // The routine is gone at once, before the frame end frees the object, so the frame below has
    // nothing to resume.
    EXPECT_EQ(scenes.routines().Count(), 0u);
    Frame();
}

TEST_F(RoutineTest, InactiveObjectCannotStartRoutines) {
    w.gameObject().SetActive(false);
    EXPECT_FALSE(w.StartRoutine(w.Seconds(0.1f)));
    EXPECT_TRUE(w.log.empty());
}

TEST_F(RoutineTest, RoutineThatDeactivatesItsOwnObjectStopsSafely) {
    struct SelfStopper : Component {
        int after = 0;
        Routine Run() {
            co_await NextFrame{};
            gameObject().SetActive(false);
            ++after; // the routine runs on to its next wait, then never resumes
            co_await NextFrame{};
            ++after;
        }
    };
    auto& s = scenes.CreateGameObject("s").AddComponent<SelfStopper>();
    s.StartRoutine(s.Run());
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_EQ(s.after, 1);
    EXPECT_EQ(scenes.routines().Count(), 0u);
}

TEST_F(RoutineTest, AThreeSecondWaitTakesThreeSecondsAfterTenDaysOfGameTime) {
    constexpr double kFrameSeconds = 1.0 / 60.0;
    // 51,840,000 frames, or 864,000 s. At that size neighbouring float values lie 0.0625 s apart,
    // so adding 1/60 s to a float clock would change nothing; the wait needs a finer clock than
    // that.
    constexpr std::uint64_t kTenDaysOfFrames = 10ull * 24 * 3600 * 60;
    while (Time::frameCount < kTenDaysOfFrames) Time::Advance(kFrameSeconds, kFrameSeconds);
    ASSERT_NEAR(Time::time, 10 * 24 * 3600.0, 0.01);
    w.StartRoutine(w.Seconds(3.0f));
    int frames = 0;
    while (w.log.size() < 2 && frames < 1000) {
        Frame(kFrameSeconds);
        ++frames;
    }
    // 3 s at 60 frames per second are 180 frames, with one either way for rounding.
    EXPECT_NEAR(frames, 180, 1);
}

TEST(TimeTest, FrameTimeIsCappedAtAThirdOfASecond) {
    Time::Reset();
    // Both the step and the total take the capped value, so the rest of the five seconds is
    // dropped and not caught up later.
    Time::Advance(5.0f, 5.0);
    EXPECT_FLOAT_EQ(Time::deltaTime, 1.0f / 3.0f);
    EXPECT_FLOAT_EQ(Time::time, 1.0f / 3.0f);
    Time::Reset();
}

} // namespace
