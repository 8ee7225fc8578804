#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/ScriptedInput.h"

using namespace engine;

namespace {

void Push(Uint32 type, Uint8 windowEvent = 0) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_WINDOWEVENT) {
        e.window.event = windowEvent;
        e.window.windowID = 0;
    }
    SDL_PushEvent(&e);
}

// A real window (on SDL's dummy video driver under ctest): time stands still in the background.
TEST(EngineTest, NothingAdvancesWhileTheAppIsInTheBackground) {
    Engine engine(EngineOptions{.headless = false});
    engine.Frame();
    engine.Frame();
    const auto frames = Time::frameCount;
    ASSERT_GT(frames, 0u);
    Push(SDL_APP_WILLENTERBACKGROUND);
    Push(SDL_APP_DIDENTERBACKGROUND);
    for (int i = 0; i < 3; ++i) engine.Frame();
    EXPECT_EQ(Time::frameCount, frames);
    Push(SDL_APP_WILLENTERFOREGROUND);
    Push(SDL_APP_DIDENTERFOREGROUND);
    engine.Frame();
    engine.Frame();
    EXPECT_GT(Time::frameCount, frames);
    EXPECT_LE(Time::deltaTime, Time::kMaxDeltaTime);
}

TEST(EngineTest, HeadlessFramesUseTheFixedStep) {
    Engine engine(EngineOptions{.headless = true, .fixedDt = 0.02f});
    for (int i = 0; i < 50; ++i) engine.Frame();
    EXPECT_EQ(Time::frameCount, 50u);
    EXPECT_NEAR(Time::time, 1.0f, 1e-4f);
}

struct PauseRecorder : Component {
    std::vector<bool>* calls;
    explicit PauseRecorder(std::vector<bool>* c) : calls(c) {}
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
            for (int i = 0; i < 4 && calls.empty(); ++i) engine.Frame();
        } else {
            Push(SDL_APP_WILLENTERBACKGROUND);
            Push(SDL_APP_DIDENTERBACKGROUND);
            engine.Frame();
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
