/*
 * Runs presses, drags and taps through the whole UI and checks which button reacts and in what
 * order. Buttons append their name and event to a common log, which the tests empty after each
 * gesture to compare only what that gesture caused. The cases cover overlap, popups, several
 * fingers, hiding, disabled buttons and scrolling. Positions count from the canvas's top left
 * corner, with y growing downwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollRect.h"

namespace engine::ui_test {
namespace {

/// Buttons that write what happens to them into one log.
class EventSystemTest : public UiTest {
protected:
    // The callbacks hold their own copy of the name, since the parameter is gone by the time they
    // run.
    Button& MakeButton(RectTransform& parent, const std::string& name, glm::vec2 position, glm::vec2 size) {
        RectTransform& rt = Box(parent, name, {0, 0}, position, size);
        Button& b = rt.gameObject().AddComponent<Button>();
        b.onClick = [this, name] { log.push_back(name + " click"); };
        b.onPointerDown = [this, name] { log.push_back(name + " down"); };
        b.onPointerUp = [this, name] { log.push_back(name + " up"); };
        return b;
    }
    // Press and release come in separate frames, so the button is seen held for one update.
    void Tap(glm::vec2 at) {
        Frame({Down(1, at)});
        Frame({Up(1, at)});
    }
    // Returns the log and leaves it empty, so each check sees only the events since the last one.
    std::vector<std::string> Take() { return std::exchange(log, {}); }

    std::vector<std::string> log;
};

using Log = std::vector<std::string>;

TEST_F(EventSystemTest, OverlappingButtonsTheOneDrawnLastTakesThePress) {
    MakeButton(*canvasRect, "under", {100, 100}, {300, 200});
    MakeButton(*canvasRect, "over", {250, 150}, {300, 200}); // later sibling: drawn on top
    // The lower button covers x 100 to 400 and y 100 to 300, the upper one x 250 to 550 and y 150
    // to 350, so this point lies in both.
    Tap({300, 200});                                         // where both lie
    EXPECT_EQ(Take(), (Log{"over down", "over up", "over click"}));
    Tap({150, 150}); // the under button alone
    EXPECT_EQ(Take(), (Log{"under down", "under up", "under click"}));
    Tap({1000, 1000}); // nothing there
    EXPECT_TRUE(Take().empty());
}

TEST_F(EventSystemTest, DraggingOffCancelsTheClickEvenWhenThePointerComesBack) {
    MakeButton(*canvasRect, "b", {100, 100}, {300, 200});
    Frame({Down(1, {200, 200})});
    // Leaving the button once is enough to lose the click, even though the press itself lasts
    // until the finger lifts.
    Frame({Move(1, {600, 200})}); // off
    Frame({Move(1, {200, 200})}); // back on
    Frame({Up(1, {200, 200})});
    EXPECT_EQ(Take(), (Log{"b down", "b up"}));

    // A press that slides over another button never clicks that one either.
    MakeButton(*canvasRect, "c", {700, 100}, {300, 200});
    Frame({Down(1, {200, 200})});
    Frame({Move(1, {800, 200})});
    Frame({Up(1, {800, 200})});
    EXPECT_EQ(Take(), (Log{"b down", "b up"}));
}

TEST_F(EventSystemTest, OneTapIsOneClickAlsoWithinOneFrameAndEachFingerOwnsItsButton) {
    MakeButton(*canvasRect, "a", {100, 100}, {300, 200});
    MakeButton(*canvasRect, "b", {700, 100}, {300, 200});
    Frame({Down(1, {200, 200}), Up(1, {200, 200})});
    EXPECT_EQ(Take(), (Log{"a down", "a up", "a click"}));
    Frame({Down(1, {200, 200})});
    Frame({Down(2, {800, 200})});
    // The fingers lift in the order they came down; each lift ends and clicks only the button its
    // own finger pressed.
    Frame({Up(1, {200, 200})});
    Frame({Up(2, {800, 200})});
    EXPECT_EQ(Take(), (Log{"a down", "b down", "a up", "a click", "b up", "b click"}));
    Frame();
    EXPECT_TRUE(Take().empty()); // nothing repeats on later frames
}

TEST_F(EventSystemTest, APopupBlocksWhatLiesUnderItUnlessItLetsPointersThrough) {
    MakeButton(*canvasRect, "under", {100, 100}, {300, 200});
    // Created after the button and stretched over the canvas, so it lies on top of everything made
    // before it.
    RectTransform& popup = CreateStretched(*canvasRect, "Popup");
    popup.gameObject().AddComponent<Image>("", glm::vec4(0, 0, 0, 0.55f)); // the dim layer
    auto& group = popup.gameObject().AddComponent<CanvasGroup>();
    MakeButton(popup, "ok", {900, 500}, {200, 100});

    Tap({200, 200});
    EXPECT_TRUE(Take().empty()) << "the dim layer swallows the press";
    Tap({1000, 550});
    EXPECT_EQ(Take(), (Log{"ok down", "ok up", "ok click"}));

    group.interactable = false; // still blocks, but its own buttons refuse presses
    Tap({200, 200});
    // The press on the refused button does not fall through to anything below it either.
    Tap({1000, 550});
    EXPECT_TRUE(Take().empty());

    group.blocksRaycasts = false; // a fading popup: pointers pass through it
    Tap({200, 200});
    EXPECT_EQ(Take(), (Log{"under down", "under up", "under click"}));

    popup.gameObject().SetActive(false);
    // Blocking is switched back on to show that an inactive popup stops nothing, whatever its
    // flags say.
    group.blocksRaycasts = true;
    Tap({200, 200});
    EXPECT_EQ(Take(), (Log{"under down", "under up", "under click"}));
}

TEST_F(EventSystemTest, AButtonHiddenWhilePressedEndsThePressWithoutAClick) {
    Button& b = MakeButton(*canvasRect, "b", {100, 100}, {300, 200});
    Frame({Down(1, {200, 200})});
    EXPECT_TRUE(b.IsPressed());
    b.gameObject().SetActive(false);
    // The press ends inside SetActive. The log gets its up there, and the lift in the next frame
    // adds neither another up nor a click.
    EXPECT_FALSE(b.IsPressed());
    Frame({Up(1, {200, 200})});
    EXPECT_EQ(Take(), (Log{"b down", "b up"}));
}

TEST_F(EventSystemTest, PressedButtonLooksPressedButKeepsItsHitArea) {
    Button& b = MakeButton(*canvasRect, "b", {100, 100}, {300, 200});
    b.pressedSprite = "Pressed";
    auto& image = *b.gameObject().GetComponent<Image>();
    image.sprite = "Up";
    // Scaled by 0.95 about its centre, the button's left edge would move from 100 to 107.5 and its
    // top to 105, leaving this point outside. The click on release shows that the hit area ignores
    // the pressed scale.
    Frame({Down(1, {102, 102})}); // at the very edge
    EXPECT_EQ(b.rectTransform().stateScale, 0.95f);
    EXPECT_EQ(image.sprite, "Pressed");
    Frame({Up(1, {102, 102})});
    EXPECT_EQ(Take(), (Log{"b down", "b up", "b click"}));
    EXPECT_EQ(b.rectTransform().stateScale, 1.0f);
    EXPECT_EQ(image.sprite, "Up");

    b.interactable = false;
    // The disabled look is applied by an update, so a frame has to pass before the image is
    // checked.
    Frame();
    EXPECT_EQ(image.saturation, 0.5f);
    EXPECT_EQ(image.stateAlpha, 0.6f);
    Tap({200, 200});
    EXPECT_TRUE(Take().empty());
}

TEST_F(EventSystemTest, DraggingAButtonInAScrollViewScrollsInsteadOfClicking) {
    RectTransform& view = Box(*canvasRect, "View", {0, 0}, {100, 100}, {400, 400});
    auto& scroll = view.gameObject().AddComponent<ScrollRect>();
    // The content is 1200 high in a 400 high view, so it can move up by at most 800, which is the
    // limit checked after the glide.
    RectTransform& content = CreateNode(view, "Content", {0, 0}, {0, 0}, {400, 1200});
    scroll.content = &content;
    MakeButton(content, "item", {0, 0}, {400, 100});
    Frame(); // the scroll view wakes and pins its content

    Tap({300, 150});
    EXPECT_EQ(Take(), (Log{"item down", "item up", "item click"}));
    // It starts at 100 + 450 = 550 on the canvas while the view ends at 500, so the tap at y 600
    // is inside the button but outside the view.
    MakeButton(content, "hidden", {0, 450}, {400, 100}); // below the viewport's bottom edge: clipped
    Tap({300, 600});
    EXPECT_TRUE(Take().empty()) << "what the viewport clips cannot be pressed";

    // The finger travels 100 units upwards. The button still reports down and up, but the drag
    // takes away its click, and the content must have followed by more than 50.
    Frame({Down(1, {300, 150})});
    Frame({Move(1, {300, 120})});
    Frame({Move(1, {300, 50})});
    Frame({Up(1, {300, 50})});
    EXPECT_EQ(Take(), (Log{"item down", "item up"}));
    EXPECT_LT(content.anchoredPosition.y, -50.0f);
    // Let go, it glides on, slows down and never passes the end of the content.
    const float released = content.anchoredPosition.y;
    Frame();
    EXPECT_LT(content.anchoredPosition.y, released);
    for (int i = 0; i < 600; ++i) Frame();
    // The speed has to reach exactly zero, so the glide really ends and does not creep on forever.
    EXPECT_EQ(scroll.velocity(), glm::vec2(0.0f));
    EXPECT_GE(content.anchoredPosition.y, -800.0f);
    // Dragged far down, it stops at the top.
    Frame({Down(1, {300, 150})});
    // Pulls down by 340 units; after the glide the content must rest at exactly 0, its top
    // position, and not beyond it.
    Frame({Move(1, {300, 490})});
    Frame({Up(1, {300, 490})});
    for (int i = 0; i < 60; ++i) Frame();
    EXPECT_EQ(content.anchoredPosition.y, 0.0f);
}

} // namespace
} // namespace engine::ui_test
