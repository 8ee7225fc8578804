/*
 * Feeds hand-made SDL events to an Input and checks the answers of its static queries for keys,
 * pointers and application state. HandleEvent changes the state at once, and BeginFrame starts a
 * new frame by clearing what holds for one frame only, such as pressed, released, paused and
 * resumed. The queries take no object: they answer from the current Input, which is the one built
 * last and still alive. No window is opened, so tests that use finger positions in pixels set the
 * window size themselves.
 */
#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

// Only the scancode is filled in and the keycode stays zero, so keys have to be recognised by
// their scancode.
SDL_Event KeyEvent(std::uint32_t type, SDL_Scancode code, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.scancode = code;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

// The which argument names the mouse. SDL_TOUCH_MOUSEID there marks an event that SDL made up from
// a touch.
SDL_Event MouseButton(std::uint32_t type, int x, int y, std::uint8_t button = SDL_BUTTON_LEFT,
                      std::uint32_t which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.which = which;
    e.button.x = x;
    e.button.y = y;
    return e;
}

// The relative motion stays zero, so movement can be noticed only by comparing positions.
SDL_Event MouseMotion(int x, int y, std::uint32_t which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

// SDL gives finger positions as fractions of the window from 0 to 1, not in pixels as for the
// mouse. The default touch device differs from SDL_MOUSE_TOUCHID and so counts as a real one.
SDL_Event Finger(std::uint32_t type, SDL_FingerID finger, float x, float y, SDL_TouchID touch = 3) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = touch;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// For a change of size, data1 is the new width and data2 the new height; the other window events
// used here need neither.
SDL_Event Window(std::uint8_t what, int data1 = 0, int data2 = 0) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    e.window.data1 = data1;
    e.window.data2 = data2;
    return e;
}

SDL_Event Plain(std::uint32_t type) {
    SDL_Event e{};
    e.type = type;
    return e;
}

// Each test gets a new Input, which is the current one for as long as the fixture lives. Events
// sent before the first NextFrame belong to the first frame.
class InputTest : public ::testing::Test {
protected:
    void Send(const SDL_Event& e) { input.HandleEvent(e); }
    void NextFrame() { input.BeginFrame(); }

    Input input;
};

// Keys

TEST_F(InputTest, KeyIsPressedOnlyInItsFirstFrameAndHeldUntilReleased) {
    Send(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_SPACE));
    EXPECT_TRUE(Input::GetKeyDown(Key::Space));
    EXPECT_TRUE(Input::GetKey(Key::Space));

    NextFrame();
    Send(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_SPACE, /*repeat=*/true)); // auto-repeat is not a new press
    EXPECT_FALSE(Input::GetKeyDown(Key::Space));
    EXPECT_TRUE(Input::GetKey(Key::Space));

    // Still in the frame of the repeated key event: the release shows at once, and only the next
    // BeginFrame clears it.
    Send(KeyEvent(SDL_KEYUP, SDL_SCANCODE_SPACE));
    EXPECT_TRUE(Input::GetKeyUp(Key::Space));
    EXPECT_FALSE(Input::GetKey(Key::Space));

    NextFrame();
    EXPECT_FALSE(Input::GetKeyUp(Key::Space));
    EXPECT_FALSE(Input::GetKeyDown(Key::Space));
}

TEST_F(InputTest, TapWithinOneFrameCountsAsPressAndRelease) {
    Send(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_A));
    Send(KeyEvent(SDL_KEYUP, SDL_SCANCODE_A));
    // Pressed and released are remembered apart from held, so a tap shorter than a frame is not
    // lost although the key is already up when asked.
    EXPECT_TRUE(Input::GetKeyDown(Key::A));
    EXPECT_TRUE(Input::GetKeyUp(Key::A));
    EXPECT_FALSE(Input::GetKey(Key::A));
}

TEST_F(InputTest, ReleaseOfAKeyNeverSeenDownIsIgnored) {
    Send(KeyEvent(SDL_KEYUP, SDL_SCANCODE_A)); // held before the window had focus
    // Without a press before it the release is no change of state, so the game sees no release
    // that lacks its press.
    EXPECT_FALSE(Input::GetKeyUp(Key::A));
}

TEST_F(InputTest, NamedKeysMatchTheirScancodes) {
    const std::vector<std::pair<Key, SDL_Scancode>> cases = {
        {Key::Left, SDL_SCANCODE_LEFT},     {Key::Right, SDL_SCANCODE_RIGHT}, {Key::Up, SDL_SCANCODE_UP},
        {Key::Down, SDL_SCANCODE_DOWN},     {Key::W, SDL_SCANCODE_W},         {Key::A, SDL_SCANCODE_A},
        {Key::S, SDL_SCANCODE_S},           {Key::D, SDL_SCANCODE_D},         {Key::Space, SDL_SCANCODE_SPACE},
        {Key::Escape, SDL_SCANCODE_ESCAPE}, {Key::C, SDL_SCANCODE_C},         {Key::K, SDL_SCANCODE_K},
        {Key::X, SDL_SCANCODE_X},           {Key::F3, SDL_SCANCODE_F3},
    };
    for (const auto& [key, code] : cases) {
        SCOPED_TRACE(SDL_GetScancodeName(code));
        // Clears the pressed and released marks of the key before, so each pair is tested by
        // itself.
        NextFrame();
        Send(KeyEvent(SDL_KEYDOWN, code));
        EXPECT_TRUE(Input::GetKeyDown(key));
        Send(KeyEvent(SDL_KEYUP, code));
    }
}

TEST_F(InputTest, BackKeyIsEscapeOrThePhonesBackButton) {
    // Both scancodes must answer to the same two queries, so callers need not know which device
    // they run on.
    for (SDL_Scancode code : {SDL_SCANCODE_ESCAPE, SDL_SCANCODE_AC_BACK}) {
        SCOPED_TRACE(SDL_GetScancodeName(code));
        NextFrame();
        Send(KeyEvent(SDL_KEYDOWN, code));
        EXPECT_TRUE(Input::GetBackKeyDown());
        NextFrame();
        EXPECT_FALSE(Input::GetBackKeyDown());
        EXPECT_TRUE(Input::GetBackKey());
        Send(KeyEvent(SDL_KEYUP, code));
        EXPECT_FALSE(Input::GetBackKey());
    }
}

// Pointers

TEST_F(InputTest, MousePointerGoesThroughItsPhases) {
    Send(MouseMotion(5, 5)); // hovering is not a touch
    EXPECT_TRUE(Input::GetPointers().empty());

    Send(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 20));
    Send(MouseMotion(12, 22)); // moving in the frame it went down keeps it Began
    ASSERT_EQ(Input::GetPointers().size(), 1u);
    EXPECT_EQ(Input::GetPointers()[0].phase, PointerPhase::Began);
    EXPECT_TRUE(Input::GetPointerDown(0));
    // The phase stays Began, but the position already follows the later motion.
    EXPECT_EQ(Input::GetPointerPosition(0), glm::vec2(12, 22));

    NextFrame();
    // A pointer that is still down falls back to Stationary with each new frame until a motion
    // event arrives. The mouse has the id 0.
    EXPECT_EQ(Input::FindPointer(0)->phase, PointerPhase::Stationary);
    EXPECT_FALSE(Input::GetPointerDown(0));
    EXPECT_TRUE(Input::GetPointerHeld(0));

    Send(MouseMotion(12, 22)); // no change of position
    EXPECT_EQ(Input::FindPointer(0)->phase, PointerPhase::Stationary);
    Send(MouseMotion(30, 40));
    EXPECT_EQ(Input::FindPointer(0)->phase, PointerPhase::Moved);

    NextFrame();
    EXPECT_EQ(Input::FindPointer(0)->phase, PointerPhase::Stationary);
    Send(MouseButton(SDL_MOUSEBUTTONUP, 31, 41));
    // The lifted pointer stays in the list for the rest of this frame, with the position of the
    // release, so that the game can still read where it ended.
    EXPECT_EQ(Input::FindPointer(0)->phase, PointerPhase::Ended);
    EXPECT_TRUE(Input::GetPointerUp(0));
    EXPECT_FALSE(Input::GetPointerHeld(0));
    EXPECT_EQ(Input::GetPointerPosition(0), glm::vec2(31, 41));

    NextFrame();
    // The new frame has dropped the ended pointer, so FindPointer gives null and callers must
    // check for it.
    EXPECT_EQ(Input::FindPointer(0), nullptr);
    EXPECT_FALSE(Input::GetPointerUp(0));
}

TEST_F(InputTest, ClickWithinOneFrameIsSeenAsDownAndUp) {
    Send(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 20));
    Send(MouseButton(SDL_MOUSEBUTTONUP, 10, 20));
    EXPECT_TRUE(Input::GetPointerDown(0));
    EXPECT_TRUE(Input::GetPointerUp(0));
    // The phase can tell only the latest step. Code that looks for Began would miss this click,
    // while GetPointerDown still reports it.
    EXPECT_EQ(Input::FindPointer(0)->phase, PointerPhase::Ended);

    // A second click in the same frame: down again, and the release is not forgotten.
    Send(MouseButton(SDL_MOUSEBUTTONDOWN, 15, 25));
    EXPECT_TRUE(Input::GetPointerHeld(0));
    EXPECT_TRUE(Input::GetPointerUp(0));
    // The second press takes over the existing entry, so the mouse is never listed twice under id
    // 0.
    EXPECT_EQ(Input::GetPointers().size(), 1u);
}

TEST_F(InputTest, OnlyTheLeftButtonAndRealDevicesCount) {
    Send(MouseButton(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_RIGHT));
    // SDL can report one touch both as a finger and as a mouse, and a mouse also as a finger.
    // Counting the made-up events would turn one press into two pointers.
    Send(MouseButton(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID)); // made up from a touch
    Send(Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f, SDL_MOUSE_TOUCHID));                   // made up from the mouse
    EXPECT_TRUE(Input::GetPointers().empty());
}

TEST_F(InputTest, TwoFingersAreTrackedIndependently) {
    // Needed to turn finger fractions into pixels: (0.2, 0.2) below becomes (200, 100).
    input.SetWindowSize({1000, 500});
    Send(Finger(SDL_FINGERDOWN, 77, 0.1f, 0.2f)); // the joystick thumb
    Send(Finger(SDL_FINGERDOWN, 12, 0.9f, 0.8f)); // the dash button
    ASSERT_EQ(Input::GetPointers().size(), 2u);
    // Fingers get small ids counted from 1 in place of SDL's own 77 and 12; 0 is left to the
    // mouse.
    const int stick = Input::GetPointers()[0].id;
    const int dash = Input::GetPointers()[1].id;
    EXPECT_EQ(stick, 1);
    EXPECT_EQ(dash, 2);

    NextFrame();
    Send(Finger(SDL_FINGERMOTION, 77, 0.2f, 0.2f));
    EXPECT_EQ(Input::FindPointer(stick)->phase, PointerPhase::Moved);
    EXPECT_EQ(Input::FindPointer(stick)->windowPosition, glm::vec2(200, 100));
    EXPECT_EQ(Input::FindPointer(dash)->phase, PointerPhase::Stationary);

    NextFrame();
    Send(Finger(SDL_FINGERUP, 12, 0.9f, 0.8f));
    EXPECT_TRUE(Input::GetPointerUp(dash));
    EXPECT_TRUE(Input::GetPointerHeld(stick));
    // A finger landing in the frame another one left must not share the leaving finger's id.
    Send(Finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f));
    // Id 1 is still held and id 2 belongs to the finger lifted in this frame, so the lowest free
    // id is 3.
    EXPECT_EQ(Input::GetPointers().back().id, 3);

    NextFrame();
    Send(Finger(SDL_FINGERDOWN, 6, 0.5f, 0.5f)); // the lifted finger's id is free again
    EXPECT_EQ(Input::GetPointers().back().id, 2);
    // Fingers 77, 5 and 6 are down; finger 12 left the list when the frame began.
    EXPECT_EQ(Input::GetPointers().size(), 3u);
    // Fingers do not pass for the mouse, so id 0 stays up.
    EXPECT_FALSE(Input::GetPointerDown(0));
}

TEST_F(InputTest, PositionsAreGivenInWindowNormalisedAndLogicalCoordinates) {
    input.SetWindowSize({1000, 500});
    // The logical position is the window position times the scale plus the offset: 250 × 0.5 - 10
    // = 115 and 250 × 0.5 + 4 = 129.
    input.SetPointerTransform({0.5f, 0.5f}, {-10.0f, 4.0f});
    Send(Finger(SDL_FINGERDOWN, 1, 0.25f, 0.5f));
    Send(MouseButton(SDL_MOUSEBUTTONDOWN, 500, 100));

    const Pointer& finger = *Input::FindPointer(1);
    EXPECT_EQ(finger.windowPosition, glm::vec2(250, 250));
    EXPECT_EQ(finger.normalizedPosition, glm::vec2(0.25f, 0.5f));
    EXPECT_EQ(finger.position, glm::vec2(115, 129));
    // The mouse comes in pixels and is divided by the window size: 500 / 1000 = 0.5 and 100 / 500
    // = 0.2.
    EXPECT_EQ(Input::FindPointer(0)->normalizedPosition, glm::vec2(0.5f, 0.2f));

    // The renderer changes its scaling: pointers already down follow at once.
    input.SetPointerTransform({1.0f, 1.0f}, {0.0f, 0.0f});
    EXPECT_EQ(Input::GetPointerPosition(0), glm::vec2(500, 100));
    Send(Window(SDL_WINDOWEVENT_SIZE_CHANGED, 2000, 1000));
    EXPECT_EQ(input.windowSize(), glm::ivec2(2000, 1000));
    // The pixel position stays and the fraction is worked out anew from the new size: 500 / 2000 =
    // 0.25 and 100 / 1000 = 0.1.
    EXPECT_EQ(Input::FindPointer(0)->normalizedPosition, glm::vec2(0.25f, 0.1f));
}

// Lifecycle

struct LifecycleCase {
    const char* name;
    std::vector<SDL_Event> events;
    bool background;
    bool focus;
    // Equal to background in each row below: losing the focus alone does not pause.
    bool paused;
};

TEST_F(InputTest, LifecycleEventsSetBackgroundFocusAndPause) {
    // The return counts only with SDL_APP_DIDENTERFOREGROUND; the earlier "will enter" event
    // leaves the app in the background. Focus is kept apart from this, starts as true, and changes
    // only with the two focus events.
    const std::vector<LifecycleCase> cases = {
        {"nothing", {}, false, true, false},
        {"will enter background", {Plain(SDL_APP_WILLENTERBACKGROUND)}, true, true, true},
        {"back, not yet interactive",
         {Plain(SDL_APP_DIDENTERBACKGROUND), Plain(SDL_APP_WILLENTERFOREGROUND)},
         true,
         true,
         true},
        {"back and interactive",
         {Plain(SDL_APP_DIDENTERBACKGROUND), Plain(SDL_APP_DIDENTERFOREGROUND)},
         false,
         true,
         false},
        {"minimised", {Window(SDL_WINDOWEVENT_MINIMIZED)}, true, true, true},
        {"restored", {Window(SDL_WINDOWEVENT_MINIMIZED), Window(SDL_WINDOWEVENT_RESTORED)}, false, true, false},
        {"hidden (a browser tab put away)", {Window(SDL_WINDOWEVENT_HIDDEN)}, true, true, true},
        {"shown again", {Window(SDL_WINDOWEVENT_HIDDEN), Window(SDL_WINDOWEVENT_SHOWN)}, false, true, false},
        {"focus lost: still on screen", {Window(SDL_WINDOWEVENT_FOCUS_LOST)}, false, false, false},
        {"focus lost and minimised", {Window(SDL_WINDOWEVENT_FOCUS_LOST), Window(SDL_WINDOWEVENT_MINIMIZED)}, true, false, true},
        {"focus back", {Window(SDL_WINDOWEVENT_FOCUS_LOST), Window(SDL_WINDOWEVENT_FOCUS_GAINED)}, false, true, false},
    };
    for (const LifecycleCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Takes the place of the fixture's Input as the current one until the end of the loop
        // body, so the static queries answer for this case and each case starts from the defaults.
        Input fresh;
        for (const SDL_Event& e : c.events) fresh.HandleEvent(e);
        EXPECT_EQ(Input::IsInBackground(), c.background);
        EXPECT_EQ(Input::HasFocus(), c.focus);
        EXPECT_EQ(Input::IsPaused(), c.paused);
    }
}

TEST_F(InputTest, PauseAndResumeAreReportedInTheFrameTheyHappen) {
    Send(Plain(SDL_APP_WILLENTERBACKGROUND));
    EXPECT_TRUE(Input::PausedThisFrame());
    NextFrame();
    // The second event of the same departure is not a new pause: the app was already paused, so
    // nothing is reported for this frame.
    Send(Plain(SDL_APP_DIDENTERBACKGROUND));
    EXPECT_FALSE(Input::PausedThisFrame());
    EXPECT_TRUE(Input::IsPaused());
    NextFrame();
    Send(Plain(SDL_APP_DIDENTERFOREGROUND));
    EXPECT_TRUE(Input::ResumedThisFrame());
    NextFrame();
    EXPECT_FALSE(Input::ResumedThisFrame());
}

TEST_F(InputTest, LosingFocusReleasesEverythingHeld) {
    input.SetWindowSize({100, 100});
    Send(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_SPACE));
    Send(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 10));
    Send(Finger(SDL_FINGERDOWN, 9, 0.5f, 0.5f));
    // Moves past the frame of the presses, so the releases checked below can come only from the
    // loss of focus.
    NextFrame();

    // A window without focus may never get the "up" events, so everything held is released here as
    // if they had come: keys report up and pointers end, both for one frame.
    Send(Window(SDL_WINDOWEVENT_FOCUS_LOST));
    EXPECT_TRUE(Input::GetKeyUp(Key::Space));
    EXPECT_FALSE(Input::GetKey(Key::Space));
    for (const Pointer& p : Input::GetPointers()) EXPECT_EQ(p.phase, PointerPhase::Ended);

    NextFrame();
    EXPECT_TRUE(Input::GetPointers().empty());
    // The late "up" events, if they come, change nothing.
    Send(Window(SDL_WINDOWEVENT_FOCUS_GAINED));
    // The key and the pointers were already released, so these events find nothing to end and
    // cause no second release.
    Send(KeyEvent(SDL_KEYUP, SDL_SCANCODE_SPACE));
    Send(MouseButton(SDL_MOUSEBUTTONUP, 10, 10));
    Send(Finger(SDL_FINGERUP, 9, 0.5f, 0.5f));
    EXPECT_FALSE(Input::GetKeyUp(Key::Space));
    EXPECT_TRUE(Input::GetPointers().empty());
}

TEST_F(InputTest, QuitRequestStays) {
    Send(Plain(SDL_QUIT));
    // Unlike key presses, the request outlives BeginFrame, so a loop that asks a frame later still
    // learns of it.
    NextFrame();
    EXPECT_TRUE(Input::QuitRequested());
}

// Uses no fixture, because the first checks need a moment when no Input exists. The queries then
// answer false or empty instead of failing.
TEST(InputCurrentTest, QueriesReportNothingWithoutInputAndTheOuterInputReturns) {
    EXPECT_FALSE(Input::HasCurrent());
    EXPECT_FALSE(Input::GetKey(Key::Space));
    EXPECT_FALSE(Input::IsPaused());
    EXPECT_TRUE(Input::GetPointers().empty());

    Input outer;
    outer.HandleEvent(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_SPACE));
    {
        // Becomes current when built and hides the outer state without changing it. Its end hands
        // the role back to the outer Input, so the two have to be nested like scopes.
        Input inner;
        EXPECT_EQ(&Input::Current(), &inner);
        EXPECT_FALSE(Input::GetKey(Key::Space));
    }
    EXPECT_EQ(&Input::Current(), &outer);
    EXPECT_TRUE(Input::GetKey(Key::Space));
}

} // namespace
} // namespace engine
