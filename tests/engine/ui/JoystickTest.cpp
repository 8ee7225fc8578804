#include "engine/ui/Joystick.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "../render/RenderFixture.h"
#include "PointerFixture.h"
#include "engine/core/GameObject.h"

namespace engine::ui_test {
namespace {

// Default layout at 1920 × 1080: the area is x in [0, 960), y in [378, 1080); rest (250, 830); radius 130.
constexpr glm::vec2 kRest{250.0f, 830.0f};
constexpr float kRadius = 130.0f;
constexpr glm::vec2 kThumb{400.0f, 700.0f};

class JoystickTest : public PointerTest {
protected:
    JoystickTest() : stick(world.CreateGameObject("Joystick").AddComponent<Joystick>()) {}

    void ExpectInput(glm::vec2 expected, const std::string& what) const {
        EXPECT_NEAR(stick.Horizontal(), expected.x, 1e-4f) << what;
        EXPECT_NEAR(stick.Vertical(), expected.y, 1e-4f) << what;
    }

    Joystick& stick;
};

TEST_F(JoystickTest, TakesOnlyPointersThatGoDownInItsArea) {
    struct Case {
        const char* what;
        glm::vec2 at;
        bool takes;
    };
    const Case cases[] = {
        {"lower left", {100, 1000}, true},          {"top edge of the area", {300, 378}, true},
        {"just above the area", {300, 377}, false}, {"right of the area", {960, 800}, false},
        {"upper left", {100, 100}, false},          {"lower right", {1800, 1000}, false},
    };
    for (const Case& c : cases) {
        Frame({Down(1, c.at)});
        EXPECT_EQ(stick.IsHeld(), c.takes) << c.what;
        // The base jumps under the thumb, or stays at rest.
        const glm::vec2 base = c.takes ? c.at : kRest;
        EXPECT_NEAR(stick.BaseCenter().x, base.x, 1e-3f) << c.what;
        EXPECT_NEAR(stick.BaseCenter().y, base.y, 1e-3f) << c.what;
        Frame({Up(1, c.at)});
        EXPECT_FALSE(stick.IsHeld()) << c.what;
    }
}

TEST_F(JoystickTest, PointerThatSlidesInFromOutsideDoesNotTakeIt) {
    Frame({Down(1, {1500, 900})});
    Frame({Move(1, {300, 900})});
    EXPECT_FALSE(stick.IsHeld());
    ExpectInput({0, 0}, "slid in");
}

TEST_F(JoystickTest, InputIsTheHandleOffsetOverTheRadiusWithADeadZone) {
    struct Case {
        const char* what;
        glm::vec2 drag; // from the thumb's first point, in base radii, y down the screen
        glm::vec2 input;
        glm::vec2 handle; // handle offset from the base, in base radii
    };
    const float d = std::sqrt(0.5f);
    const Case cases[] = {
        {"no movement", {0, 0}, {0, 0}, {0, 0}},
        {"inside the dead zone", {0.17f, 0}, {0, 0}, {0.17f, 0}},
        {"diagonal inside the dead zone", {0.12f, -0.12f}, {0, 0}, {0.12f, -0.12f}},
        {"just past the dead zone", {0.19f, 0}, {0.19f, 0}, {0.19f, 0}},
        {"half right", {0.5f, 0}, {0.5f, 0}, {0.5f, 0}},
        {"up the screen is up", {0, -0.6f}, {0, 0.6f}, {0, -0.6f}},
        {"far left stops at the rim", {-3, 0}, {-1, 0}, {-1, 0}},
        {"far down-right is a unit diagonal", {2, 2}, {d, -d}, {d, d}},
    };
    for (const Case& c : cases) {
        Frame({Down(1, kThumb)});
        Frame({Move(1, kThumb + c.drag * kRadius)});
        ExpectInput(c.input, c.what);
        const glm::vec2 handle = (stick.HandleCenter() - stick.BaseCenter()) / kRadius;
        EXPECT_NEAR(handle.x, c.handle.x, 1e-4f) << c.what;
        EXPECT_NEAR(handle.y, c.handle.y, 1e-4f) << c.what;
        EXPECT_LE(glm::length(stick.Direction()), 1.0f + 1e-5f) << c.what;
        Frame({Up(1, kThumb)});
    }
}

TEST_F(JoystickTest, SnappedAxesReadWholeSteps) {
    struct Case {
        const char* what;
        bool snapX, snapY;
        float degrees; // direction on screen, counter-clockwise from right, y up
        glm::vec2 input;
    };
    const Case cases[] = {
        {"both, right", true, true, 0, {1, 0}},
        {"both, 20° stays right", true, true, 20, {1, 0}},
        {"both, 30° is up-right", true, true, 30, {1, 1}},
        {"both, 80° is up", true, true, 80, {0, 1}},
        {"both, 200° is left", true, true, 200, {-1, 0}},
        {"both, 240° is down-left", true, true, 240, {-1, -1}},
        {"x only, 60°", true, false, 60, {1, std::sin(glm::radians(60.0f)) * 0.8f}},
        {"y only, 120°", false, true, 120, {std::cos(glm::radians(120.0f)) * 0.8f, 1}},
    };
    for (const Case& c : cases) {
        stick.snapX = c.snapX;
        stick.snapY = c.snapY;
        const float a = glm::radians(c.degrees);
        Frame({Down(1, kThumb)});
        Frame({Move(1, kThumb + glm::vec2(std::cos(a), -std::sin(a)) * 0.8f * kRadius)});
        ExpectInput(c.input, c.what);
        Frame({Up(1, kThumb)});
        ExpectInput({0, 0}, c.what);
    }
}

TEST_F(JoystickTest, ASecondFingerDoesNotStealTheStick) {
    Frame({Down(1, kThumb)});
    Frame({Move(1, kThumb + glm::vec2(kRadius, 0))});
    // A second finger lands in the area too, then moves about.
    Frame({Down(2, {200, 1000})});
    Frame({Move(2, {100, 500})});
    ExpectInput({1, 0}, "first finger still steers");
    EXPECT_NEAR(stick.BaseCenter().x, kThumb.x, 1e-3f);

    // The first finger lifts: zero at once, and the second, already down, does not take over.
    Frame({Up(1, kThumb + glm::vec2(kRadius, 0))});
    EXPECT_FALSE(stick.IsHeld());
    ExpectInput({0, 0}, "released");
    EXPECT_NEAR(stick.BaseCenter().x, kRest.x, 1e-3f);
    EXPECT_NEAR(stick.BaseCenter().y, kRest.y, 1e-3f);
    Frame({Move(2, {300, 600})});
    EXPECT_FALSE(stick.IsHeld());

    // A new press takes it again.
    Frame({Up(2, {300, 600}), Down(3, {500, 800})});
    EXPECT_TRUE(stick.IsHeld());
    Frame({Move(3, {500, 800 - kRadius})});
    ExpectInput({0, 1}, "new thumb");
}

TEST_F(JoystickTest, MouseWorksAsOnePointer) {
    Frame({Mouse(SDL_MOUSEBUTTONDOWN, kThumb)});
    Frame({Mouse(SDL_MOUSEMOTION, kThumb - glm::vec2(kRadius / 2, 0))});
    ExpectInput({-0.5f, 0}, "mouse held");
    Frame({Mouse(SDL_MOUSEBUTTONUP, kThumb)});
    ExpectInput({0, 0}, "mouse up");
}

TEST_F(JoystickTest, LostPointersReleaseIt) {
    struct Case {
        const char* what;
        SDL_Event event;
    };
    const Case cases[] = {
        {"window loses focus", FocusLost()},
        {"tap within one frame", Up(1, kThumb)},
    };
    for (const Case& c : cases) {
        if (c.event.type == SDL_FINGERUP)
            Frame({Down(1, kThumb + glm::vec2(kRadius, 0)), c.event});
        else {
            Frame({Down(1, kThumb)});
            Frame({Move(1, kThumb + glm::vec2(kRadius, 0))});
            Frame({c.event});
        }
        EXPECT_FALSE(stick.IsHeld()) << c.what;
        ExpectInput({0, 0}, c.what);
        Frame();
    }
}

TEST_F(JoystickTest, HiddenItLetsGoAndIgnoresTouches) {
    Frame({Down(1, kThumb)});
    Frame({Move(1, kThumb + glm::vec2(0, kRadius))});
    stick.SetActive(false);
    EXPECT_FALSE(stick.IsHeld());
    ExpectInput({0, 0}, "hidden");
    Frame({Down(2, {300, 900})});
    Frame({Move(2, {300, 900 + kRadius})});
    ExpectInput({0, 0}, "touched while hidden");

    // Shown again, fingers already down do not count; a fresh press does.
    stick.SetActive(true);
    Frame({Move(1, kThumb)});
    EXPECT_FALSE(stick.IsHeld());
    Frame({Down(3, {600, 900})});
    Frame({Move(3, {600 + kRadius, 900})});
    ExpectInput({1, 0}, "shown again");
}

TEST_F(JoystickTest, LayoutScalesWithTheTarget) {
    input.SetWindowSize({960, 540}); // half the reference
    EXPECT_NEAR(stick.BaseRadius(), kRadius / 2, 1e-4f);
    EXPECT_NEAR(stick.BaseCenter().x, 125.0f, 1e-3f);
    EXPECT_NEAR(stick.BaseCenter().y, 415.0f, 1e-3f);
}

// Drawn through an off-screen renderer of the same size as the input's window.
class JoystickDrawTest : public PointerTest {
protected:
    JoystickDrawTest() {
        sprites.Solid("Joystick_Base", "#0000ff");
        sprites.Solid("Joystick_Handle", "#ff0000");
        stick = &world.CreateGameObject("Joystick").AddComponent<Joystick>();
    }
    SDL_Color Pixel(glm::vec2 at) const {
        Uint32 argb = 0;
        const SDL_Rect r{static_cast<int>(at.x), static_cast<int>(at.y), 1, 1};
        SDL_RenderReadPixels(renderer->handle(), &r, SDL_PIXELFORMAT_ARGB8888, &argb, 4);
        return {Uint8(argb >> 16), Uint8(argb >> 8), Uint8(argb), 255};
    }

    render_test::SpriteFolder sprites;
    std::unique_ptr<Renderer> renderer = Renderer::CreateOffscreen(1920, 1080);
    Joystick* stick = nullptr;
};

TEST_F(JoystickDrawTest, DrawsBaseAndHandleWhereTheThumbIsAndNothingWhileHidden) {
    Frame({Down(1, kThumb)});
    Frame({Move(1, kThumb + glm::vec2(3 * kRadius, 0))});
    renderer->Render(world);
    const glm::vec2 handle = kThumb + glm::vec2(kRadius, 0);
    EXPECT_EQ(render_test::Rgb(Pixel(handle)), "255,0,0");
    EXPECT_EQ(render_test::Rgb(Pixel(kThumb - glm::vec2(kRadius - 10, 0))), "0,0,255");
    EXPECT_EQ(render_test::Rgb(Pixel(kRest)), "0,0,0"); // the base moved away from its rest

    stick->SetActive(false);
    renderer->Render(world);
    EXPECT_EQ(render_test::Rgb(Pixel(kThumb)), "0,0,0");
    EXPECT_EQ(render_test::Rgb(Pixel(kRest)), "0,0,0");
    stick->SetActive(true);
    renderer->Render(world);
    EXPECT_NE(render_test::Rgb(Pixel(kRest)), "0,0,0"); // back at rest, dimmed
}

} // namespace
} // namespace engine::ui_test
