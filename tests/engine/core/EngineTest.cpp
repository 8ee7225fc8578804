#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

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

} // namespace
