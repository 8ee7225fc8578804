/*
 * Checks the screen rectangles that Canvas::Layout gives to nodes, for several window shapes and
 * for scaled parents. Nodes are placed in reference pixels and the canvas scale turns these into
 * window pixels. Layout has to run after a change and before a rectangle is read, so the tests
 * call it themselves instead of running a frame.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"

namespace engine::ui_test {
namespace {

class RectTransformTest : public UiTest {};

// The tolerance of a hundredth of a pixel absorbs rounding from scales such as 2/3.
void ExpectRect(const ScreenRect& r, const ScreenRect& expected, const std::string& what) {
    EXPECT_NEAR(r.x, expected.x, 0.01f) << what;
    EXPECT_NEAR(r.y, expected.y, 0.01f) << what;
    EXPECT_NEAR(r.w, expected.w, 0.01f) << what;
    EXPECT_NEAR(r.h, expected.h, 0.01f) << what;
}

TEST_F(RectTransformTest, AnchorsPlaceTheSameLayoutOnWideStandardAndTallScreens) {
    RectTransform& topRight = CreateNode(*canvasRect, "TopRight", {1, 0}, {-58, 30}, {450, 300});
    RectTransform& bottom = CreateNode(*canvasRect, "Bottom", {0.5f, 1}, {0, -50}, {600, 40});
    // The four numbers are insets from left, top, right and bottom, so the band's size is the
    // canvas less 400 across and 600 down.
    RectTransform& band = CreateStretched(*canvasRect, "Band", {100, 200, 300, 400});
    RectTransform& inBand = CreateNode(band, "InBand", {0, 0}, {10, 20}, {30, 40});

    struct Case {
        const char* what;
        glm::ivec2 window;
        float scale;      // window pixels per reference pixel
        glm::vec2 canvas; // canvas size in reference pixels
    };
    // The scale is the smaller of width / 1920 and height / 1080, so the canvas never gets smaller
    // than the reference size. At 1024 x 768 that is 0.533 against 0.711, and the canvas grows to
    // 768 / 0.533 = 1440 high.
    const Case cases[] = {
        {"16:9 at 1280 x 720", {1280, 720}, 2.0f / 3.0f, {1920, 1080}},
        {"4:3 at 1024 x 768", {1024, 768}, 1024.0f / 1920.0f, {1920, 1440}},
        {"19.5:9 at 1170 x 540", {1170, 540}, 0.5f, {2340, 1080}},
    };
    for (const Case& c : cases) {
        input.SetWindowSize(c.window);
        canvas->Layout();
        const float s = c.scale;
        EXPECT_NEAR(canvas->ScaleFactor(), s, 1e-5f) << c.what;
        // A node made by CreateNode has its pivot at its anchor, so -58 is the gap between the
        // node's right edge and the canvas's.
        ExpectRect(topRight.ScreenRectangle(), {(c.canvas.x - 58 - 450) * s, 30 * s, 450 * s, 300 * s}, c.what);
        ExpectRect(bottom.ScreenRectangle(), {(c.canvas.x / 2 - 300) * s, (c.canvas.y - 50 - 40) * s, 600 * s, 40 * s},
                   c.what);
        ExpectRect(band.ScreenRectangle(), {100 * s, 200 * s, (c.canvas.x - 400) * s, (c.canvas.y - 600) * s}, c.what);
        ExpectRect(inBand.ScreenRectangle(), {110 * s, 220 * s, 30 * s, 40 * s}, c.what);
        // Everything stays on the screen.
        const ScreenRect r = topRight.ScreenRectangle();
        EXPECT_LE(r.x + r.w, static_cast<float>(c.window.x)) << c.what;
    }
}

TEST_F(RectTransformTest, ScaleWorksAboutThePivotAndCarriesToChildren) {
    RectTransform& parent = CreateNode(*canvasRect, "Parent", {0, 0}, {100, 100}, {200, 100});
    parent.pivot = {0.5f, 0.5f}; // centre at (100 + 100, 100 + 50) = (200, 150)
    parent.anchoredPosition = {200, 150};
    parent.localScale = {2, 2};
    // Pivot and anchor are both the bottom right corner, which the doubled parent has at (400,
    // 250). The child's 20 x 10 becomes 40 x 20, hence (360, 230).
    RectTransform& child = CreateNode(parent, "Child", {1, 1}, {0, 0}, {20, 10});
    canvas->Layout();
    ExpectRect(parent.ScreenRectangle(), {0, 50, 400, 200}, "parent doubled about its centre");
    ExpectRect(child.ScreenRectangle(), {360, 230, 40, 20}, "child at the parent's bottom-right corner, doubled");
    EXPECT_EQ(child.PixelScale(), glm::vec2(2, 2));

    // The target is in screen pixels, although the child's own position is in units of its doubled
    // parent: the move of -300 across is -150 there.
    child.SetPivotOnScreen({100, 100});
    canvas->Layout();
    EXPECT_NEAR(child.PivotOnScreen().x, 100, 1e-3f);
    EXPECT_NEAR(child.PivotOnScreen().y, 100, 1e-3f);
}

} // namespace
} // namespace engine::ui_test
