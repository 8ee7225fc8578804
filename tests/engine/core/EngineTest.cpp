/*
 * Runs whole engine frames from outside and checks what the clock, the audio holds and the
 * components see when the application goes away and returns. In window mode the news travels
 * through SDL's event queue: Push puts events in, and the next Engine::Frame acts on them. In
 * headless mode a script gives the same news at set times. Time's counters are static rather than
 * part of the engine object, so the window cases compare with a count taken earlier in the same
 * case.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <utility>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/ScriptedInput.h"

using namespace engine;

namespace {

// SDL_PushEvent copies the event into SDL's queue, so the local may go out of scope here. The
// windowEvent argument matters only for SDL_WINDOWEVENT; the application events carry nothing but
// their type.
void Push(Uint32 type, Uint8 windowEvent = 0) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_WINDOWEVENT) {
        e.window.event = windowEvent;
        e.window.windowID = 0;
    }
    SDL_PushEvent(&e);
}

// A real window (on SDL's dummy video driver under ctest): time stands still in the background or
// minimised, and goes on in a window that only lost the focus (another window on the display took it).
TEST(EngineTest, NothingAdvancesInTheBackgroundButAWindowWithoutFocusGoesOn) {
    struct Case {
        const char* what;
        std::vector<std::pair<Uint32, Uint8>> away, back;
        bool advances;
    };
    const Case cases[] = {
        {"background",
         {{SDL_APP_WILLENTERBACKGROUND, 0}, {SDL_APP_DIDENTERBACKGROUND, 0}},
         {{SDL_APP_WILLENTERFOREGROUND, 0}, {SDL_APP_DIDENTERFOREGROUND, 0}},
         false},
        {"minimised", {{SDL_WINDOWEVENT, SDL_WINDOWEVENT_MINIMIZED}}, {{SDL_WINDOWEVENT, SDL_WINDOWEVENT_RESTORED}}, false},
        {"focus lost",
         {{SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_LOST}},
         {{SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_GAINED}},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Engine engine(EngineOptions{.headless = false});
        engine.Frame();
        engine.Frame();
        const auto frames = Time::frameCount;
        // Without this check a clock that never ran at all would pass the cases that expect it to
        // stand still.
        ASSERT_GT(frames, 0u);
        for (const auto& [type, event] : c.away) Push(type, event);
        for (int i = 0; i < 3; ++i) engine.Frame();
        EXPECT_EQ(Time::frameCount > frames, c.advances);
        // The background hold is expected exactly when time stands still, so losing only the focus
        // must leave the audio running.
        EXPECT_EQ(engine.audio().IsHeld(AudioHold::Background), !c.advances);
        for (const auto& [type, event] : c.back) Push(type, event);
        // Read after the return events are queued but before a frame handles them. One advance
        // within the two frames that follow is enough.
        const auto before = Time::frameCount;
        engine.Frame();
        engine.Frame();
        EXPECT_GT(Time::frameCount, before);
        // The time spent away must not arrive as one large step.
        EXPECT_LE(Time::deltaTime, Time::kMaxDeltaTime);
    }
}

TEST(EngineTest, HeadlessFramesUseTheFixedStep) {
    Engine engine(EngineOptions{.headless = true, .fixedDt = 0.02f});
    // 50 steps of 0.02 s make 1 s, whatever the real time taken; the tolerance covers rounding in
    // the sum.
    for (int i = 0; i < 50; ++i) engine.Frame();
    EXPECT_EQ(Time::frameCount, 50u);
    EXPECT_NEAR(Time::time, 1.0f, 1e-4f);
}

struct PauseRecorder : Component {
    std::vector<bool>* calls;
    explicit PauseRecorder(std::vector<bool>* c) : calls(c) {}
    // Each notice adds an element, so a repeated notice shows as a longer list and a wrong one as
    // a wrong value.
    void OnApplicationPause(bool pauseStatus) override { calls->push_back(pauseStatus); }
};

// Going away and coming back is told once each way, with the audio paused meanwhile, in a window and
// headless (where a script sends the app away in the middle of a frame).
TEST(EngineTest, BackgroundAndReturnAreToldToComponentsOnceAndPauseTheAudio) {
    for (const bool headless : {false, true}) {
        SCOPED_TRACE(headless ? "headless" : "window");
        Engine engine(EngineOptions{.headless = headless});
        std::vector<bool> calls;
        engine.scenes().CreateGameObject("Recorder").AddComponent<PauseRecorder>(&calls);
        engine.Frame();
        if (headless) {
            engine.SetScript(std::make_unique<ScriptedInput>(ScriptedInput::Parse(
                R"([{"t": 0.05, "background": true}, {"t": 0.1, "background": false}])", "script")));
            // Stops at the first notice, so the state in between can be checked before the script
            // brings the app back. The limit keeps a missing notice from looping forever.
            for (int i = 0; i < 4 && calls.empty(); ++i) engine.Frame();
        } else {
            Push(SDL_APP_WILLENTERBACKGROUND);
            Push(SDL_APP_DIDENTERBACKGROUND);
            engine.Frame();
            // A second frame spent in the background would reveal a notice that is repeated every
            // frame.
            engine.Frame();
        }
        EXPECT_EQ(calls, std::vector<bool>{true});
        EXPECT_TRUE(engine.audio().IsHeld(AudioHold::Background));
        if (!headless) {
            Push(SDL_APP_WILLENTERFOREGROUND);
            Push(SDL_APP_DIDENTERFOREGROUND);
        }
        for (int i = 0; i < 4 && calls.size() < 2; ++i) engine.Frame();
        EXPECT_EQ(calls, (std::vector<bool>{true, false}));
        EXPECT_FALSE(engine.audio().IsHeld());
    }
}

} // namespace
