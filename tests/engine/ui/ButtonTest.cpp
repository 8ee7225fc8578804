/*
 * Feeds scripted touch, mouse and focus events to one button and compares the order of its down
 * and up callbacks with a short log, in which d stands for down and u for up. Events enter through
 * the shared input, and the world's update lets the button react to them. Hiding the button takes
 * a second path that calls up at once, without waiting for a frame. A separate test draws a button
 * off screen and reads a pixel back.
 */
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../render/RenderFixture.h"
#include "PointerFixture.h"
#include "engine/core/GameObject.h"

namespace engine::ui_test {
namespace {

// A 200 × 200 button centred at (1600, 800) of the 1920 × 1080 target.
constexpr glm::vec2 kCentre{1600.0f, 800.0f};

class ButtonTest : public PointerTest {
protected:
    // The world belongs to the base class, so it exists before the button is created in it. The
    // anchor is the target's far corner: 1920 - 320 = 1600 and 1080 - 280 = 800 give the centre
    // used by the tests.
    ButtonTest() : button(world.CreateGameObject("Button").AddComponent<Button>()) {
        button.anchor = {1, 1};
        button.offset = {-320, -280};
        button.onPointerDown = [this] { log += "d"; };
        button.onPointerUp = [this] { log += "u"; };
    }

    Button& button;
    std::string log;
};

TEST_F(ButtonTest, EachPressCallsDownAndUpOnce) {
    struct Case {
        const char* what;
        std::vector<std::vector<SDL_Event>> frames;
        std::string log;
    };
    // The circle has a radius of 100, so 99 to the side is still inside and 101 is not. The
    // square's corner at (90, 90) lies about 127 away and misses as well.
    const glm::vec2 rim = kCentre + glm::vec2(99, 0);
    const Case cases[] = {
        {"press, hold, release", {{Down(1, kCentre)}, {}, {Move(1, kCentre + glm::vec2(5))}, {Up(1, kCentre)}}, "du"},
        {"tap within one frame", {{Down(1, kCentre), Up(1, kCentre)}}, "du"},
        {"press at the rim", {{Down(1, rim)}, {Up(1, rim)}}, "du"},
        {"press beside it", {{Down(1, kCentre + glm::vec2(101, 0))}, {Up(1, kCentre)}}, ""},
        {"corner of the square is off the circle", {{Down(1, kCentre + glm::vec2(90, 90))}, {Up(1, kCentre)}}, ""},
        {"dragged off, released far away", {{Down(1, kCentre)}, {Move(1, {100, 100})}, {}, {Up(1, {100, 100})}}, "du"},
        {"slid on from outside", {{Down(1, {100, 100})}, {Move(1, kCentre)}, {Up(1, kCentre)}}, ""},
        {"two presses", {{Down(1, kCentre)}, {Up(1, kCentre)}, {Down(1, kCentre)}, {Up(1, kCentre)}}, "dudu"},
        {"lifted and pressed again in one frame",
         {{Down(1, kCentre)}, {Up(1, kCentre), Down(2, kCentre)}, {Up(2, kCentre)}},
         "dudu"},
        {"mouse click", {{Mouse(SDL_MOUSEBUTTONDOWN, kCentre)}, {Mouse(SDL_MOUSEBUTTONUP, kCentre)}}, "du"},
        {"focus lost while pressed", {{Down(1, kCentre)}, {FocusLost()}}, "du"},
    };
    for (const Case& c : cases) {
        log.clear();
        for (const auto& frame : c.frames) {
            // The new frame has to begin before its events are handed over, and the update comes
            // last so that it sees them together, including a press and release within one frame.
            input.BeginFrame();
            for (const SDL_Event& e : frame) input.HandleEvent(e);
            world.RunUpdate();
        }
        EXPECT_EQ(log, c.log) << c.what;
        EXPECT_FALSE(button.IsPressed()) << c.what;
        // An empty frame separates the cases, so presses and releases of one are not seen by the
        // next.
        Frame();
    }
}

TEST_F(ButtonTest, RectShapeTakesItsCorners) {
    button.shape = Button::Shape::Rect;
    // This point is refused by the circle but lies within 100 of the centre on both axes, so the
    // rectangle accepts it.
    Frame({Down(1, kCentre + glm::vec2(90, 90))});
    EXPECT_EQ(log, "d");
    EXPECT_TRUE(button.IsPressed());
}

TEST_F(ButtonTest, FollowsOnlyThePointerThatPressedIt) {
    Frame({Down(1, kCentre)});
    // The second finger lands inside the button as well, yet neither its press nor its lift may
    // change the state the first finger holds.
    Frame({Down(2, kCentre + glm::vec2(10, 0))});
    Frame({Up(2, kCentre)});
    EXPECT_EQ(log, "d");
    EXPECT_TRUE(button.IsPressed());
    Frame({Up(1, kCentre)});
    EXPECT_EQ(log, "du");
}

TEST_F(ButtonTest, HiddenWhilePressedIsReleasedOnce) {
    Frame({Down(1, kCentre)});
    button.gameObject().SetActive(false);
    // Up is called inside SetActive, with no frame in between. The real lift that follows must not
    // add another.
    EXPECT_EQ(log, "du");
    Frame({Up(1, kCentre)});
    button.gameObject().SetActive(true);
    Frame({Down(2, kCentre)});
    Frame({Up(2, kCentre)});
    EXPECT_EQ(log, "dudu");
}

TEST_F(ButtonTest, AButtonHiddenByItsOwnDownCallbackCallsUpOnce) {
    // Hides the button while its own press is still being handled; the release must be reported
    // once and not again by the later lift.
    button.onPointerDown = [this] {
        log += "d";
        button.gameObject().SetActive(false);
    };
    Frame({Down(1, kCentre)});
    Frame({Up(1, kCentre)});
    EXPECT_EQ(log, "du");
}

TEST_F(ButtonTest, WorksWithoutCallbacks) {
    button.onPointerDown = nullptr;
    button.onPointerUp = nullptr;
    Frame({Down(1, kCentre)});
    EXPECT_TRUE(button.IsPressed());
    Frame({Up(1, kCentre)});
    EXPECT_FALSE(button.IsPressed());
}

TEST_F(ButtonTest, OpacityStaysBetweenZeroAndOne) {
    const std::pair<float, float> cases[] = {{0.5f, 0.5f}, {-1.0f, 0.0f}, {3.0f, 1.0f}};
    for (auto [set, read] : cases) {
        button.SetOpacity(set);
        EXPECT_EQ(button.Opacity(), read) << set;
    }
}

TEST(ButtonDrawTest, DrawsItsSpriteAtItsOpacity) {
    render_test::SpriteFolder sprites;
    sprites.Solid("white", "#ffffff");
    SceneManager world;
    auto renderer = Renderer::CreateOffscreen(400, 200); // scale 400 / 1920
    Button& button = world.CreateGameObject("Button").AddComponent<Button>();
    button.sprite = "white";
    button.anchor = {0.5f, 0.5f};
    button.size = {960, 960}; // 200 pixels here
    // Reads the red channel of the single pixel at the middle of the 400 × 200 picture; the last
    // argument is the row length of one four-byte pixel.
    const auto centre = [&] {
        Uint32 argb = 0;
        const SDL_Rect r{200, 100, 1, 1};
        SDL_RenderReadPixels(renderer->handle(), &r, SDL_PIXELFORMAT_ARGB8888, &argb, 4);
        return static_cast<int>((argb >> 16) & 0xff);
    };
    // White at half opacity over a background without red gives 0.5 × 255 ≈ 128, with a tolerance
    // of 3 for rounding in the blend.
    const std::pair<float, int> cases[] = {{1.0f, 255}, {0.5f, 128}};
    for (auto [opacity, red] : cases) {
        button.SetOpacity(opacity);
        renderer->Render(world);
        EXPECT_NEAR(centre(), red, 3) << opacity;
    }
    button.gameObject().SetActive(false);
    renderer->Render(world);
    EXPECT_EQ(centre(), 0);
}

} // namespace
} // namespace engine::ui_test
