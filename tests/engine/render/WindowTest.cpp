/*
 * Checks that a window reports its size, scale, minimised state and focus, and that a renderer
 * drawing into it produces the expected pixels. The fixture opens one window per test and builds
 * window events addressed to it, which the tests pass straight to the window instead of going
 * through SDL's queue. The last test goes the whole way from scene to PNG file and back to pixels.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL_image.h>

#include "RenderFixture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Window.h"

using namespace engine;

namespace {

// The tests run with SDL's dummy video driver: windows exist without a display.
class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The inner check replaces a null result with an empty string, because std::string must
        // not be built from null. After a skip the window pointer stays null and the test body
        // does not run.
        if (std::string(SDL_getenv("SDL_VIDEODRIVER") ? SDL_getenv("SDL_VIDEODRIVER") : "") != "dummy")
            GTEST_SKIP() << "needs SDL_VIDEODRIVER=dummy";
        window = std::make_unique<Window>("Finblade test");
    }
    SDL_Event WindowEvent(SDL_WindowEventID id) const {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        // The window compares this id with its own, so the event has to carry the id of the window
        // under test.
        e.window.windowID = SDL_GetWindowID(window->handle());
        e.window.event = id;
        return e;
    }
    std::unique_ptr<Window> window;
};

TEST_F(WindowTest, OpensLandscapeAndScalesTheReferenceLayout) {
    EXPECT_EQ(window->Size(), Window::kDefaultSize);
    EXPECT_EQ(window->PixelSize(), Window::kDefaultSize);
    EXPECT_FLOAT_EQ(window->PixelDensity(), 1.0f);
    EXPECT_FLOAT_EQ(window->UiScale(), 1280.0f / 1920.0f);
}

TEST_F(WindowTest, TracksMinimisingAndFocus) {
    struct Step {
        SDL_WindowEventID event;
        bool minimized, focused;
    };
    // The steps share one window and build on each other, so their order matters. Minimising after
    // focus was gained leaves focus true, and maximising clears the minimised state just as
    // restoring does.
    const Step steps[] = {
        {SDL_WINDOWEVENT_FOCUS_LOST, false, false}, {SDL_WINDOWEVENT_MINIMIZED, true, false},
        {SDL_WINDOWEVENT_RESTORED, false, false},   {SDL_WINDOWEVENT_FOCUS_GAINED, false, true},
        {SDL_WINDOWEVENT_MINIMIZED, true, true},    {SDL_WINDOWEVENT_MAXIMIZED, false, true},
    };
    for (const Step& s : steps) {
        window->HandleEvent(WindowEvent(s.event));
        EXPECT_EQ(window->IsMinimized(), s.minimized) << int(s.event);
        EXPECT_EQ(window->HasFocus(), s.focused) << int(s.event);
    }
    SDL_Event other = WindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    other.window.windowID += 100; // another window's event
    window->HandleEvent(other);
    EXPECT_FALSE(window->IsMinimized());
}

TEST_F(WindowTest, RendersAndScreenshotsAWindow) {
    render_test::SpriteFolder sprites;
    sprites.Solid("red", "#ff0000");
    SceneManager world;
    GameObject& cam = world.CreateGameObject("cam");
    cam.AddComponent<Camera>().backgroundColor = {0, 0, 1, 1};
    world.CreateGameObject("s").AddComponent<SpriteRenderer>("red", 2.0f);
    Renderer renderer(*window);
    EXPECT_FALSE(renderer.IsOffscreen());
    EXPECT_EQ(renderer.OutputSize(), window->PixelSize());
    renderer.Render(world);
    EXPECT_GE(renderer.LastPresentSeconds(), 0.0);
    const auto file = sprites.Root() / "window.png";
    ASSERT_TRUE(renderer.SaveScreenshot(file));
    SDL_Surface* png = IMG_Load(file.string().c_str());
    ASSERT_NE(png, nullptr);
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_ARGB8888, 0);
    const auto* px = static_cast<const Uint32*>(argb->pixels);
    // The pitch counts bytes and a pixel takes four, so pitch / 4 is the length of a row in
    // pixels; this reads column 640 of row 360.
    EXPECT_EQ(px[360 * argb->pitch / 4 + 640], 0xFFFF0000u); // the sprite in the middle
    EXPECT_EQ(px[10 * argb->pitch / 4 + 10], 0xFF0000FFu);   // the background
    SDL_FreeSurface(argb);
    SDL_FreeSurface(png);
}

} // namespace
