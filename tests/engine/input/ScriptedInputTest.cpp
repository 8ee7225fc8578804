/*
 * Plays small JSON scripts into a real Input object and checks what the input queries report on
 * each frame. Longer playbacks go through RunFrames, which opens a frame, lets the script apply
 * what is due and then hands the time to the test's own check. The queries are static, so a test
 * makes its local Input first and then asks the class. The remaining tests give Parse and Load
 * faulty text and match parts of the DataError message, which can name the source, the position
 * and the entry.
 */
#include "engine/input/ScriptedInput.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/platform/DataError.h"

namespace engine {
namespace {

using ::testing::HasSubstr;

// One step at 60 frames per second. It doubles as the tolerance of the time checks, because an
// event shows up on the first frame at or after its time and so may be seen up to one step late.
constexpr float kFrame = 1.0f / 60.0f;

// Runs frames at a fixed step from time 0 up to `seconds`, calling `look` after the script has played.
void RunFrames(ScriptedInput& script, Input& input, float seconds, const std::function<void(float)>& look) {
    // The time is worked out from the frame number instead of being summed, so rounding errors do
    // not pile up. The end is included: 6 seconds give about 361 frames, counting the one at time
    // 0.
    for (int frame = 0; frame * kFrame <= seconds; ++frame) {
        const float t = static_cast<float>(frame) * kFrame;
        // BeginFrame has to come before Apply: it opens the frame to which one-frame answers such
        // as GetKeyDown belong, and the script then fills that frame.
        input.BeginFrame();
        script.Apply(t, input);
        look(t);
    }
}

TEST(ScriptedInputTest, PlaysTapsKeysBackgroundFocusAndQuit) {
    Input input;
    // The entries are out of time order on purpose: quit is listed first but is due last. The key
    // is pressed as "a" and released as "A", which must name the same key.
    ScriptedInput script = ScriptedInput::Parse(R"([
        {"t": 5, "quit": true},
        {"t": 0.5, "tap": [640, 500]},
        {"t": 2, "key": "Space", "hold": 1.5},
        {"t": 3, "keydown": "a"},
        {"t": 3.5, "keyup": "A"},
        {"t": 4, "background": true},
        {"t": 4.5, "background": false},
        {"t": 4.6, "focus": false},
        {"t": 4.8, "focus": true}
    ])",
                                                "test.json");
    // Times at which one-frame signals were seen. A size of 1 further down shows both that the
    // signal came and that it did not last into a second frame.
    std::vector<float> taps, lifts, spaceDown, spaceUp, aDown, aUp, paused, resumed;
    int spaceHeld = 0;
    float quitAt = -1.0f, unfocused = 0.0f;
    RunFrames(script, input, 6.0f, [&](float t) {
        if (Input::GetPointerDown(0)) {
            taps.push_back(t);
            EXPECT_EQ(Input::GetPointerPosition(0), glm::vec2(640, 500));
        }
        if (Input::GetPointerUp(0)) lifts.push_back(t);
        if (Input::GetKeyDown(Key::Space)) spaceDown.push_back(t);
        if (Input::GetKeyUp(Key::Space)) spaceUp.push_back(t);
        if (Input::GetKey(Key::Space)) ++spaceHeld;
        if (Input::GetKeyDown(Key::A)) aDown.push_back(t);
        if (Input::GetKeyUp(Key::A)) aUp.push_back(t);
        if (Input::PausedThisFrame()) paused.push_back(t);
        if (Input::ResumedThisFrame()) resumed.push_back(t);
        // Keeps the first sighting, whether or not the request stays set afterwards; -1 means not
        // seen yet.
        if (Input::QuitRequested() && quitAt < 0.0f) quitAt = t;
        // Focus is a lasting state and not a one-frame signal, so its absence is summed: from 4.6
        // to 4.8 is about 12 frames, or 0.2 seconds.
        if (!Input::HasFocus()) unfocused += kFrame;
    });
    EXPECT_NEAR(unfocused, 0.2f, kFrame);
    // ASSERT and not EXPECT, because the next line reads taps[0], which must not happen on an
    // empty vector.
    ASSERT_EQ(taps.size(), 1u);
    EXPECT_NEAR(taps[0], 0.5f, kFrame);
    ASSERT_EQ(lifts.size(), 1u);
    EXPECT_NEAR(lifts[0], taps[0] + kFrame, 1e-4f); // lifted in the very next frame
    ASSERT_EQ(spaceDown.size(), 1u);
    ASSERT_EQ(spaceUp.size(), 1u);
    EXPECT_NEAR(spaceUp[0] - spaceDown[0], 1.5f, kFrame);
    // Held for 1.5 seconds at 60 frames per second makes 90 frames; one more or less allows for
    // rounding at either end.
    EXPECT_NEAR(spaceHeld, 90, 1);
    ASSERT_EQ(aDown.size(), 1u);
    ASSERT_EQ(aUp.size(), 1u);
    EXPECT_NEAR(aUp[0] - aDown[0], 0.5f, kFrame);
    ASSERT_EQ(paused.size(), 1u);
    EXPECT_NEAR(paused[0], 4.0f, kFrame);
    ASSERT_EQ(resumed.size(), 1u);
    EXPECT_NEAR(resumed[0], 4.5f, kFrame);
    EXPECT_NEAR(quitAt, 5.0f, kFrame);
    EXPECT_TRUE(script.Done());
}

// The drag lasts from 1 to 2 seconds. Its pointer must begin at the start point, report Moved on
// the frames between and end exactly on the end point.
TEST(ScriptedInputTest, DragMovesThePointerAlongItsLineOverTime) {
    Input input;
    ScriptedInput script =
        ScriptedInput::Parse(R"([{"t": 1, "drag": {"from": [200, 600], "to": [300, 550], "duration": 1}}])", "drag");
    std::vector<PointerPhase> phases;
    std::vector<glm::vec2> positions;
    RunFrames(script, input, 2.5f, [&](float) {
        // Outside the gesture there is no pointer 0 and the result is null, so the lists hold just
        // the frames of the drag, including the one in which it is lifted.
        if (const Pointer* p = Input::FindPointer(0)) {
            phases.push_back(p->phase);
            positions.push_back(p->windowPosition);
        }
    });
    // About 60 frames are expected. The lower bound also makes front() and back() valid, so it has
    // to stop the test when it fails.
    ASSERT_GE(phases.size(), 55u);
    EXPECT_EQ(phases.front(), PointerPhase::Began);
    EXPECT_EQ(positions.front(), glm::vec2(200, 600));
    EXPECT_EQ(phases.back(), PointerPhase::Ended);
    EXPECT_EQ(positions.back(), glm::vec2(300, 550));
    // Skips the first and last entries, which are Began and Ended. x grows from 200 to 300 while y
    // falls from 600 to 550, hence the opposite comparisons.
    for (std::size_t i = 1; i + 1 < phases.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(phases[i], PointerPhase::Moved);
        EXPECT_GE(positions[i].x, positions[i - 1].x);
        EXPECT_LE(positions[i].y, positions[i - 1].y);
    }
    // Halfway through the drag the line is at (250, 575). x moves about 1.7 per frame, so a
    // tolerance of 3 allows for less than two frames.
    const glm::vec2 middle = positions[phases.size() / 2];
    EXPECT_NEAR(middle.x, 250.0f, 3.0f);
    EXPECT_NEAR(middle.y, 575.0f, 3.0f);
    EXPECT_TRUE(script.Done());
}

TEST(ScriptedInputTest, ADragWithAHoldStaysDownAtItsEndUntilTheHoldIsOver) {
    Input input;
    // Apply throws for a gesture with a finger while the window size is unknown, so the size is
    // set before the first frame.
    input.SetWindowSize({1000, 1000});
    // With a drag, the hold starts when the end point is reached: moving from 1 to 2, then still
    // for 2 seconds, lifted at 4.
    ScriptedInput script = ScriptedInput::Parse(
        R"([{"t": 1, "drag": {"from": [200, 600], "to": [300, 550], "duration": 1}, "hold": 2, "finger": 1}])", "hold");
    float lifted = -1.0f, stillAtEnd = 0.0f;
    RunFrames(script, input, 4.5f, [&](float t) {
        // "finger": 1 is found under pointer id 1; gestures without a finger use pointer 0.
        const Pointer* p = Input::FindPointer(1);
        if (!p) return;
        if (p->phase == PointerPhase::Stationary && p->windowPosition == glm::vec2(300, 550)) stillAtEnd += kFrame;
        if (p->releasedThisFrame) lifted = t;
    });
    // The frame of arrival may count as Moved and the lifting frame is not Stationary, hence two
    // frames of slack.
    EXPECT_NEAR(stillAtEnd, 2.0f, 2 * kFrame);
    EXPECT_NEAR(lifted, 4.0f, kFrame);
    EXPECT_TRUE(script.Done());
}

// Code that looks once per frame would miss a press that is released before it looks. So a release
// that is overdue still waits for the Apply of the next frame.
TEST(ScriptedInputTest, WhatIsPressedStaysDownForAFrameEvenWhenItsTimeIsLongPast) {
    Input input;
    ScriptedInput script = ScriptedInput::Parse(
        R"([{"t": 0, "drag": {"from": [0, 0], "to": [10, 10], "duration": 0.5}}, {"t": 0, "key": "Escape"}])", "late");
    input.BeginFrame();
    script.Apply(3.0f, input); // a long stall: everything is due at once
    EXPECT_TRUE(Input::GetPointerDown(0));
    EXPECT_FALSE(Input::GetPointerUp(0));
    // The Escape key of the script is read here through the back key queries.
    EXPECT_TRUE(Input::GetBackKeyDown());
    EXPECT_FALSE(script.Done());

    input.BeginFrame();
    script.Apply(3.1f, input);
    // The drag was due to end at 0.5, and no frame fell within its movement. It must still finish
    // at its end point instead of staying where it was pressed.
    EXPECT_TRUE(Input::GetPointerUp(0));
    EXPECT_EQ(Input::GetPointerPosition(0), glm::vec2(10, 10));
    EXPECT_FALSE(Input::GetBackKey());
    EXPECT_TRUE(script.Done());
}

TEST(ScriptedInputTest, FingersLetSeveralPointersBeDownAtOnce) {
    Input input;
    input.SetWindowSize({1280, 720});
    ScriptedInput script = ScriptedInput::Parse(R"([
        {"t": 0, "drag": {"from": [200, 600], "to": [260, 560], "duration": 1}, "finger": 1},
        {"t": 0.2, "tap": [1150, 620], "hold": 0.5, "finger": 2},
        {"t": 0.3, "tap": [640, 360]}
    ])",
                                                "fingers");
    std::size_t most = 0;
    // The mouse tap at 0.3 brings the count to three and is lifted one frame later. Stopping at
    // 0.4 leaves finger 2 down, as its hold runs until 0.7, so the loop below can still find it.
    RunFrames(script, input, 0.4f, [&](float) { most = std::max(most, Input::GetPointers().size()); });
    EXPECT_EQ(most, 3u);
    const Pointer* dash = nullptr;
    for (const Pointer& p : Input::GetPointers())
        if (p.windowPosition == glm::vec2(1150, 620)) dash = &p;
    ASSERT_NE(dash, nullptr);
    // Id 0 belongs to the mouse, so a finger must not be given it.
    EXPECT_NE(dash->id, 0);
    EXPECT_NEAR(dash->normalizedPosition.x, 1150.0f / 1280.0f, 1e-6f);
}

TEST(ScriptedInputTest, FingerGestureWithoutAWindowSizeIsAnError) {
    Input input;
    ScriptedInput script = ScriptedInput::Parse(R"([{"t": 0, "tap": [1, 2], "finger": 1}])", "nosize");
    // Parse accepts this script, as the window size matters only during playback; the error comes
    // from Apply.
    input.BeginFrame();
    try {
        script.Apply(0.0f, input);
        FAIL() << "no error";
    } catch (const DataError& e) {
        // Errors during playback still point into the text: column 2 is the opening brace of the
        // entry.
        EXPECT_THAT(e.what(), HasSubstr("nosize:1:2: entry 1"));
        EXPECT_THAT(e.what(), HasSubstr("window size"));
    }
}

// A faulty script and a part of the message it must cause. Matching a part lets cases leave out
// the position where it is of no interest.
struct BadScript {
    const char* text;
    const char* message;
};

TEST(ScriptedInputTest, BadScriptsAreRefusedWithTheEntryAndTheFault) {
    // Some less obvious cases: 1e300 is a valid JSON number but too large for a float. A drag from
    // 0 to 1 with a hold of 1 keeps the mouse until 2, so a tap at 1.5 is refused. The entry that
    // starts later in time is blamed, wherever it stands in the text, and starting at the very
    // moment of release is refused too: key A is held from 1 to 2 and pressed again at 2.
    const std::vector<BadScript> cases = {
        {R"([{"t": 1, "tap": [1, 2]})", "bad.json:1:25: syntax error"},
        {R"({"t": 1, "tap": [1, 2]})", "bad.json:1:1: the script must be a JSON array"},
        {R"([[1, 2]])", "bad.json:1:2: entry 1: must be an object"},
        {R"([{"tap": [1, 2]}])", "entry 1: needs a time \"t\""},
        {R"([{"t": "soon", "tap": [1, 2]}])", "entry 1: \"t\" must be a number of seconds"},
        {R"([{"t": -1, "tap": [1, 2]}])", "entry 1: \"t\" must be a number of seconds"},
        {R"([{"t": 1}])", "entry 1: needs exactly one of"},
        {R"([{"t": 1, "tap": [1, 2], "key": "A"}])", "entry 1: needs exactly one of"},
        {R"([{"t": 1, "tap": [1, 2]}, {"t": 2, "tpa": [1, 2]}])", "entry 2: unknown member \"tpa\""},
        {R"([{"t": 1, "tap": [1]}])", "entry 1: \"tap\" must be a point"},
        {R"([{"t": 1, "tap": [1, 1e300]}])", "entry 1: \"tap\" must be a point"},
        {R"([{"t": 1, "drag": {"from": [0, 0], "to": [1, 1]}}])", "entry 1: \"drag\" must be"},
        {R"([{"t": 1, "drag": {"from": [0, 0], "to": [1, 1], "duraton": 1, "duration": 1}}])",
         "unknown member \"duraton\" in drag"},
        {R"([{"t": 1, "drag": {"from": [0, 0], "to": [1, 1], "duration": 0}}])", "\"duration\" must be a number"},
        {R"([{"t": 1, "key": "Spacebar"}])", "entry 1: unknown key \"Spacebar\""},
        {R"([{"t": 1, "keydown": 32}])", "\"keydown\" must be a key name"},
        {R"([{"t": 1, "keyup": "A", "hold": 1}])", "\"hold\" goes only with tap, drag or key"},
        {R"([{"t": 1, "key": "A", "hold": -2}])", "\"hold\" must be a number of seconds above 0"},
        {R"([{"t": 1, "key": "A", "finger": 1}])", "\"finger\" goes only with tap or drag"},
        {R"([{"t": 1, "tap": [0, 0], "finger": 0}])", "\"finger\" must be a whole number"},
        {R"([{"t": 1, "tap": [0, 0], "finger": 1.5}])", "\"finger\" must be a whole number"},
        {R"([{"t": 1, "quit": false}])", "\"quit\" must be true"},
        {R"([{"t": 1, "background": "yes"}])", "\"background\" must be true or false"},
        {R"([{"t": 1, "focus": 0}])", "\"focus\" must be true or false"},
        {R"([{"t": 0, "drag": {"from": [0, 0], "to": [1, 1], "duration": 1}, "hold": 1},
             {"t": 1.5, "tap": [0, 0]}])",
         "entry 2: starts before entry 1 has let go of the mouse"},
        {R"([{"t": 1, "tap": [0, 0], "hold": 1}, {"t": 1.5, "tap": [5, 5]}])",
         "entry 2: starts before entry 1 has let go of the mouse"},
        {R"([{"t": 1, "tap": [0, 0]}, {"t": 1, "tap": [5, 5]}])", "entry 2: starts before entry 1"},
        {R"([{"t": 2, "key": "A"}, {"t": 1, "key": "a", "hold": 1}])",
         "entry 1: starts before entry 2 has let go of the key"},
        {R"([{"t": 0, "drag": {"from": [0, 0], "to": [1, 1], "duration": 2}, "finger": 3},
             {"t": 1, "tap": [0, 0], "finger": 3}])",
         "entry 2: starts before entry 1 has let go of the finger 3"},
    };
    for (const BadScript& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            ScriptedInput::Parse(c.text, "bad.json");
            // ADD_FAILURE notes the failure without leaving the test, so the remaining cases still
            // run.
            ADD_FAILURE() << "accepted";
        } catch (const DataError& e) {
            EXPECT_THAT(e.what(), HasSubstr(c.message));
        }
    }
}

// Overlap is judged per pointer and per key. The last tap uses the mouse again, but at 2.01, just
// after the drag has let go at 2.
TEST(ScriptedInputTest, GesturesOnDifferentPointersOrKeysMayOverlap) {
    EXPECT_NO_THROW(ScriptedInput::Parse(R"([
        {"t": 0, "drag": {"from": [0, 0], "to": [1, 1], "duration": 2}},
        {"t": 1, "tap": [0, 0], "finger": 1},
        {"t": 0, "key": "Space", "hold": 3},
        {"t": 1, "key": "A"},
        {"t": 2.01, "tap": [0, 0]}
    ])",
                                         "ok"));
}

TEST(ScriptedInputTest, LoadNamesTheFileItCannotReadOrParse) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "finblade_scripted_input_test";
    std::filesystem::create_directories(dir);
    const auto missing = dir / "missing.json";
    EXPECT_THAT([&] { ScriptedInput::Load(missing); },
                ::testing::ThrowsMessage<DataError>(HasSubstr(missing.string() + ": cannot open")));

    const auto bad = dir / "bad.json";
    // The temporary stream is closed at the end of the statement, so the text is on disk before
    // Load opens the file.
    std::ofstream(bad) << R"([{"t": 1, "tap": [1, 2], "hold": 0}])";
    // Column 34 is the 0 after "hold": the error points at the faulty value and not at the start
    // of the entry.
    EXPECT_THAT([&] { ScriptedInput::Load(bad); },
                ::testing::ThrowsMessage<DataError>(HasSubstr(bad.string() + ":1:34: entry 1: \"hold\"")));

    const auto good = dir / "good.json";
    std::ofstream(good) << R"([{"t": 0, "keydown": "C"}])";
    Input input;
    ScriptedInput script = ScriptedInput::Load(good);
    input.BeginFrame();
    script.Apply(0.0f, input);
    EXPECT_TRUE(Input::GetKeyDown(Key::C));
    // The checks above are EXPECTs, which carry on after a failure, so the directory is removed
    // even when one of them fails.
    std::filesystem::remove_all(dir);
}

} // namespace
} // namespace engine
