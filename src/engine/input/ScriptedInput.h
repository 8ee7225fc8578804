#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <SDL_scancode.h>
#include <glm/vec2.hpp>

namespace engine {

class Input;
class JsonNode;

/// Plays a recorded list of touches, keys and app events into an Input, for headless runs and tests.
/// The events go through Input::HandleEvent as SDL events, so they take the same paths as real ones.
///
/// The script is a JSON array of entries. Each entry has a time "t" (game seconds, >= 0) and exactly one
/// action:
///   {"t": 0.5, "tap": [640, 500]}                 press and lift the mouse at a window point
///   {"t": 0.5, "tap": [640, 500], "hold": 2}      ... lifted 2 s later
///   {"t": 1, "drag": {"from": [200, 600], "to": [300, 550], "duration": 1}}
///                                                 press at "from", move along the line every frame, lift at "to"
///   {"t": 1, "drag": {...}, "hold": 3}            ... kept down at "to" for 3 s more
///   {"t": 2, "key": "Space"}                      press and release a key
///   {"t": 2, "key": "Space", "hold": 1.5}         ... released 1.5 s later
///   {"t": 3, "keydown": "A"}  {"t": 4, "keyup": "A"}
///   {"t": 4, "background": true}                  the app goes to the background (false: comes back)
///   {"t": 4, "focus": false}                      the window loses the focus (true: gets it back)
///   {"t": 5, "quit": true}                        the window is closed
/// "tap" and "drag" take an optional "finger": n (n >= 1) to use touch finger n instead of the mouse, so
/// several pointers can be down at once; finger events need Input::SetWindowSize. Key names are SDL's
/// ("Space", "A", "Escape", "Left", "Return", ...; case does not matter). Points are window coordinates.
///
/// Entries may come in any order (equal times keep their order). Gestures on the same pointer, and holds of
/// the same key, must not overlap. Whatever is pressed is released in a later frame than it went down,
/// even when its time is up at once, so every press is seen for at least one frame.
class ScriptedInput {
public:
    /// Throws DataError when the file cannot be read or the script is wrong; the message names the
    /// script, the line and column, the entry (counted from 1) and the fault.
    static ScriptedInput Load(const std::filesystem::path& file);
    /// `source` names the script in error messages.
    static ScriptedInput Parse(std::string_view text, std::string_view source);

    /// Call once per frame, after Input::BeginFrame, with the frame's game time: sends every event due.
    /// Throws DataError when a finger gesture is due while the input's window size is unknown.
    void Apply(double gameTime, Input& input);
    /// Every entry has been played and everything pressed has been released.
    bool Done() const;

private:
    enum class Kind { Tap, Drag, Key, KeyDown, KeyUp, Background, Focus, Quit };
    struct Action {
        int entry = 0;                // from 1, for messages
        std::pair<int, int> at{0, 0}; // line and column of the entry
        double time = 0.0;
        Kind kind = Kind::Tap;
        int finger = 0; // 0 is the mouse
        glm::vec2 from{0.0f};
        glm::vec2 to{0.0f};
        double move = 0.0; // a drag's duration
        double hold = 0.0; // how long it stays down (after a drag's move); 0 lifts in the next frame
        SDL_Scancode key = SDL_SCANCODE_UNKNOWN;
        bool on = false; // background, focus
    };
    enum class Touch { Down, Move, Up };

    ScriptedInput(std::string source, std::vector<Action> actions);
    static Action ReadEntry(const JsonNode& entry, int number);
    [[noreturn]] void Fail(const Action& action, const std::string& what) const;
    void CheckOverlaps() const;
    void Start(const Action& action, Input& input);
    void SendPointer(const Action& action, Touch touch, glm::vec2 at, Input& input) const;

    std::string m_Source;
    std::vector<Action> m_Actions; // by time
    std::size_t m_Next = 0;
    std::vector<std::size_t> m_Running; // gestures and key holds under way, in start order
};

} // namespace engine
