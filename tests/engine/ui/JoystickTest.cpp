/*
 * Drives a Joystick with synthetic finger events and checks when it takes a finger, where its base
 * sits and what its two axes read. The fixture builds the stick on a canvas node covering the
 * lower left of the screen. A test then feeds Down, Move and Up through Frame and reads the
 * stick's state afterwards. A finger id stays down across frames until its Up, so steps and loop
 * passes depend on the earlier ones releasing their fingers.
 */
#include "engine/ui/Joystick.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

namespace engine::ui_test {
namespace {

// The stick's area is the lower left of the screen: x in [0, 960), y in [378, 1080); rest (250, 830).
constexpr glm::vec2 kRest{250.0f, 830.0f};
// How far the knob travels from the base, in pixels. The fixture sets no radius, so this has to
// match the stick's default, as do the offsets written out below: 65 for half and 130 for full.
constexpr float kRadius = 130.0f;
// Inside the area but away from kRest, so a base that jumped under the thumb can be told from one
// at rest.
constexpr glm::vec2 kThumb{400.0f, 700.0f};

class JoystickTest : public UiTest {
protected:
    JoystickTest() {
        RectTransform& area = CreateNode(*canvasRect, "Joystick");
        // On the 1920 x 1080 canvas, 0.35 * 1080 = 378 and 0.5 * 1920 = 960. With a zero sizeDelta
        // the node spans exactly its anchors.
        area.anchorMin = {0.0f, 0.35f};
        area.anchorMax = {0.5f, 1.0f};
        area.sizeDelta = {0, 0};
        area.gameObject().AddComponent<Image>("", glm::vec4(0.0f));
        stick = &area.gameObject().AddComponent<Joystick>();
        Frame();
    }

    void ExpectInput(glm::vec2 expected, const std::string& what) const {
        EXPECT_NEAR(stick->Horizontal(), expected.x, 1e-4f) << what;
        EXPECT_NEAR(stick->Vertical(), expected.y, 1e-4f) << what;
    }

    Joystick* stick = nullptr;
};

TEST_F(JoystickTest, TakesOnlyPointersThatGoDownInItsAreaAndJumpsUnderThem) {
    struct Case {
        const char* what;
        glm::vec2 at;
        bool takes;
    };
    // The borders are tested to the pixel: y = 378 still belongs to the area and 377 does not,
    // while x = 960 is already outside.
    const Case cases[] = {
        {"lower left", {100, 1000}, true},          {"top edge of the area", {300, 378}, true},
        {"just above the area", {300, 377}, false}, {"right of the area", {960, 800}, false},
        {"upper left", {100, 100}, false},          {"lower right", {1800, 1000}, false},
    };
    for (const Case& c : cases) {
        Frame({Down(1, c.at)});
        EXPECT_EQ(stick->IsHeld(), c.takes) << c.what;
        // A refused touch must leave the base at rest, not merely leave the stick unheld.
        const glm::vec2 base = c.takes ? c.at : kRest;
        EXPECT_NEAR(stick->BaseCenter().x, base.x, 1e-3f) << c.what;
        EXPECT_NEAR(stick->BaseCenter().y, base.y, 1e-3f) << c.what;
        Frame({Up(1, c.at)});
        EXPECT_FALSE(stick->IsHeld()) << c.what;
        EXPECT_NEAR(stick->BaseCenter().x, kRest.x, 1e-3f) << c.what << ": back at rest";
    }
}

TEST_F(JoystickTest, InputIsTheHandleOffsetOverTheRadiusWithADeadZoneAndFollowsOffTheArea) {
    Frame({Down(1, kThumb)});
    struct Step {
        const char* what;
        glm::vec2 offset; // from the thumb's first touch, pixels, y down
        glm::vec2 input;  // y up
    };
    // Input is offset / 130 with y flipped: 65 px reads 0.5, so the dead zone is not subtracted
    // from larger offsets, while 20 px (0.15) reads 0. 400 px up is limited to 1.
    const Step steps[] = {
        {"inside the dead zone", {20, 0}, {0, 0}},
        {"half way right", {65, 0}, {0.5f, 0}},
        {"up, beyond the rim", {0, -400}, {0, 1}},
        {"far right, off the area", {900, 0}, {1, 0}},
    };
    for (const Step& s : steps) {
        Frame({Move(1, kThumb + s.offset)});
        ExpectInput(s.input, s.what);
    }
    // The last step left the thumb 900 px from the base, yet the knob stops at the rim.
    EXPECT_NEAR(glm::distance(stick->HandleCenter(), stick->BaseCenter()), kRadius, 1e-3f);
    Frame({Up(1, kThumb)});
    ExpectInput({0, 0}, "released");
}

TEST_F(JoystickTest, ASecondFingerPressesAButtonWhileTheFirstSteers) {
    // Pinned by its bottom right corner, the button covers x 1560 to 1780 and y 740 to 960, so the
    // touch at (1700, 850) hits it.
    RectTransform& dash = Box(*canvasRect, "Dash", {1, 1}, {-140, -120}, {220, 220});
    auto& button = dash.gameObject().AddComponent<Button>();
    int downs = 0;
    button.onPointerDown = [&] { ++downs; };
    Frame({Down(1, kThumb)});
    // Both fingers act within one frame, so the press and the steering must be kept apart by
    // finger id.
    Frame({Down(2, {1700, 850}), Move(1, kThumb + glm::vec2(-130, 0))});
    EXPECT_TRUE(stick->IsHeld());
    EXPECT_TRUE(button.IsPressed());
    EXPECT_EQ(downs, 1);
    ExpectInput({-1, 0}, "steering on");
    Frame({Down(3, {300, 900})}); // a third finger in the area does not steal the stick
    ExpectInput({-1, 0}, "still the first finger");
}

TEST_F(JoystickTest, HiddenItLetsGoAndIgnoresTouches) {
    Frame({Down(1, kThumb)});
    Frame({Move(1, kThumb + glm::vec2(100, 0))});
    // No frame runs before the checks: hiding the stick has to zero the input and drop the finger
    // by itself.
    stick->SetActive(false);
    ExpectInput({0, 0}, "hidden");
    EXPECT_FALSE(stick->IsHeld());
    Frame({Up(1, kThumb)});
    Frame({Down(1, kThumb)});
    EXPECT_FALSE(stick->IsHeld());
    // The finger is lifted before the stick returns. Left down, it would be taken at once, and the
    // last check would not show that a new press works.
    Frame({Up(1, kThumb)});
    stick->SetActive(true);
    Frame({Down(1, kThumb)});
    EXPECT_TRUE(stick->IsHeld());
}

// However the stick goes away and comes back, a thumb still down takes it at once: one held through it
// steers on as before, one that went down meanwhile gets the base under it.
TEST_F(JoystickTest, AThumbDownWhenTheStickComesBackTakesItAtOnce) {
    RectTransform& cover = Box(*canvasRect, "Popup", {0, 0}, {0, 0}, kScreen); // drawn over the stick
    cover.gameObject().SetActive(false);
    auto* group = &stick->gameObject().AddComponent<CanvasGroup>();
    struct Case {
        const char* what;
        std::function<void(bool)> show;
    };
    // show(false) takes the stick away and show(true) brings it back. The popup case is inverted,
    // because the stick is out of reach while the cover is active.
    const Case cases[] = {
        {"hidden", [&](bool on) { stick->SetActive(on); }},
        {"disabled", [&](bool on) { stick->SetEnabled(on); }},
        {"not interactable", [&](bool on) { stick->interactable = on; }},
        {"its group not interactable", [&](bool on) { group->interactable = on; }},
        {"under a popup", [&](bool on) { cover.gameObject().SetActive(!on); }},
    };
    const glm::vec2 right = kThumb + glm::vec2(65, 0);
    for (const Case& c : cases) {
        Frame({Down(1, kThumb)});
        Frame({Move(1, right)});
        c.show(false);
        Frame();
        c.show(true);
        Frame();
        EXPECT_TRUE(stick->IsHeld()) << c.what << ", held through";
        // No finger event came in since the move, so 0.5 also shows that the old base was kept: a
        // base moved under the thumb would read 0.
        ExpectInput({0.5f, 0}, std::string(c.what) + ", held through: steers as before");
        // Measured from the first touch, not from the last position: 130 px above the original
        // base is full up.
        Frame({Move(1, kThumb + glm::vec2(0, -130))});
        ExpectInput({0, 1}, std::string(c.what) + ", held through: the knob follows");
        Frame({Up(1, kThumb)});

        c.show(false);
        Frame({Down(2, kThumb)});
        EXPECT_FALSE(stick->IsHeld()) << c.what;
        c.show(true);
        Frame();
        EXPECT_TRUE(stick->IsHeld()) << c.what << ", pressed meanwhile";
        EXPECT_NEAR(glm::distance(stick->BaseCenter(), kThumb), 0.0f, 1e-3f) << c.what << ": the base under it";
        Frame({Move(2, right)});
        ExpectInput({0.5f, 0}, std::string(c.what) + ", pressed meanwhile: the knob follows");
        Frame({Up(2, right)});
        EXPECT_FALSE(stick->IsHeld()) << c.what;
    }
}

TEST_F(JoystickTest, SnappedAxesReadWholeSteps) {
    stick->snapX = stick->snapY = true;
    Frame({Down(1, kThumb)});
    // Each axis is 100 / 130 = 0.77, or 0.71 once held to the rim, and snaps to 1. In the next
    // move the vertical 20 / 130 = 0.15 snaps to 0.
    Frame({Move(1, kThumb + glm::vec2(100, -100))});
    ExpectInput({1, 1}, "diagonal");
    Frame({Move(1, kThumb + glm::vec2(100, -20))});
    ExpectInput({1, 0}, "nearly right");
}

} // namespace
} // namespace engine::ui_test
