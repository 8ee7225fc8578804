/*
 * Replays a JSON list of timed taps, drags, keys and lifecycle changes as synthetic SDL events,
 * through the same Input::HandleEvent that takes real ones. Parsing turns each entry into an
 * Action and reports faults with their place in the script. The constructor sorts the actions by
 * time and rejects gestures that overlap on one pointer or key. Apply, called each frame after
 * Input::BeginFrame, first moves and ends what is running, then starts what has come due.
 */
#include "engine/input/ScriptedInput.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include <SDL_events.h>
#include <glm/common.hpp>
#include <nlohmann/json.hpp>

#include "engine/input/Input.h"
#include "engine/platform/DataError.h"
#include "engine/platform/DataFile.h"
#include "engine/platform/JsonDocument.h"

namespace engine {

namespace {
using nlohmann::json;

// The touch device of scripted fingers; any id but SDL_MOUSE_TOUCHID does.
constexpr SDL_TouchID kScriptTouch = 1;
// Bigger times and coordinates are typing mistakes; this also keeps coordinates well inside a float.
constexpr double kLargest = 1e7;

// An entry holds exactly one of these. A new kind must be listed here and in kMembers and get its
// own branch in ReadEntry, where the last else takes whatever is left for quit.
const char* const kActions[] = {"tap", "drag", "key", "keydown", "keyup", "background", "focus", "quit"};
const char* const kMembers[] = {"t",     "hold",    "finger",     "tap",   "drag", "key",
                                "keydown", "keyup", "background", "focus", "quit"};

// Reads one entry; a fault is reported at the value it concerns, led by the entry's number.
struct EntryReader {
    const JsonNode& entry;
    int number;

    [[noreturn]] void Fail(const JsonNode& at, const std::string& what) const {
        at.FailHere("entry " + std::to_string(number) + ": " + what);
    }
    [[noreturn]] void Fail(const std::string& what) const { Fail(entry, what); }

    double Seconds(const JsonNode& value, const std::string& name, bool positive) const {
        // Anything but a number becomes -1 and so fails the same range check as a negative time.
        const double s = value.Value().is_number() ? value.Value().get<double>() : -1.0;
        if (!(s >= 0.0 && s <= kLargest) || (positive && s == 0.0))
            Fail(value, "\"" + name + "\" must be a number of seconds" + (positive ? " above 0" : ", 0 or more"));
        return s;
    }

    glm::vec2 Point(const JsonNode& node, const std::string& name) const {
        const json& value = node.Value();
        const auto coordinate = [](const json& v) { return v.is_number() && std::abs(v.get<double>()) <= kLargest; };
        if (!value.is_array() || value.size() != 2 || !coordinate(value[0]) || !coordinate(value[1]))
            Fail(node, "\"" + name + "\" must be a point [x, y]");
        return {value[0].get<float>(), value[1].get<float>()};
    }

    SDL_Scancode KeyNamed(const JsonNode& node, const std::string& name) const {
        if (!node.Value().is_string()) Fail(node, "\"" + name + "\" must be a key name such as \"Space\"");
        const std::string key = node.Value().get<std::string>();
        const SDL_Scancode code = SDL_GetScancodeFromName(key.c_str());
        if (code == SDL_SCANCODE_UNKNOWN) Fail(node, "unknown key \"" + key + "\"");
        return code;
    }
};
} // namespace

ScriptedInput::ScriptedInput(std::string source, std::vector<Action> actions)
    : m_Source(std::move(source)), m_Actions(std::move(actions)) {
    // Entries may be written in any order, but Apply walks the list once from front to back and
    // CheckOverlaps compares neighbours in time. The stable sort keeps entries of equal time in
    // script order, so a keydown and a keyup both at t = 2 are sent as written.
    std::stable_sort(m_Actions.begin(), m_Actions.end(),
                     [](const Action& a, const Action& b) { return a.time < b.time; });
    CheckOverlaps();
}

ScriptedInput ScriptedInput::Load(const std::filesystem::path& file) {
    return Parse(ReadDataFile(file), file.string());
}

ScriptedInput ScriptedInput::Parse(std::string_view text, std::string_view source) {
    const JsonDocument document = JsonDocument::Parse(text, std::string(source));
    const JsonNode root = document.Root();
    if (!root.Value().is_array()) root.FailHere("the script must be a JSON array of entries");
    std::vector<Action> actions;
    int number = 0;
    // Numbers count from 1 in the order of the script, before sorting, so messages match what its
    // writer sees.
    for (const JsonNode& entry : root.Items()) actions.push_back(ReadEntry(entry, ++number));
    return ScriptedInput(std::string(source), std::move(actions));
}

ScriptedInput::Action ScriptedInput::ReadEntry(const JsonNode& node, int number) {
    const EntryReader r{node, number};
    const json& entry = node.Value();
    if (!entry.is_object()) r.Fail("must be an object such as {\"t\": 1, \"tap\": [100, 200]}");
    // Unknown names are looked for first, so a misspelt {"t": 1, "tpa": [5, 5]} is reported as an
    // unknown member rather than as a missing action.
    for (const auto& [name, value] : entry.items())
        if (std::find(std::begin(kMembers), std::end(kMembers), name) == std::end(kMembers))
            r.Fail(node.Get(name), "unknown member \"" + name + "\"");
    if (!entry.contains("t")) r.Fail("needs a time \"t\" in seconds");

    Action a;
    a.entry = number;
    a.at = node.Position();
    a.time = r.Seconds(node.Get("t"), "t", false);
    const auto present =
        std::count_if(std::begin(kActions), std::end(kActions), [&](const char* name) { return entry.contains(name); });
    if (present != 1) r.Fail("needs exactly one of tap, drag, key, keydown, keyup, background, focus, quit");

    if (entry.contains("tap")) {
        a.kind = Kind::Tap;
        a.from = a.to = r.Point(node.Get("tap"), "tap");
    } else if (entry.contains("drag")) {
        a.kind = Kind::Drag;
        const JsonNode drag = node.Get("drag");
        const json& d = drag.Value();
        if (!d.is_object() || !d.contains("from") || !d.contains("to") || !d.contains("duration"))
            r.Fail(drag, "\"drag\" must be {\"from\": [x, y], \"to\": [x, y], \"duration\": seconds}");
        for (const auto& [name, value] : d.items())
            if (name != "from" && name != "to" && name != "duration")
                r.Fail(drag.Get(name), "unknown member \"" + name + "\" in drag");
        a.from = r.Point(drag.Get("from"), "from");
        a.to = r.Point(drag.Get("to"), "to");
        // Must be above 0 because Apply divides by it.
        a.move = r.Seconds(drag.Get("duration"), "duration", true);
    } else if (entry.contains("key")) {
        a.kind = Kind::Key;
        a.key = r.KeyNamed(node.Get("key"), "key");
    } else if (entry.contains("keydown")) {
        a.kind = Kind::KeyDown;
        a.key = r.KeyNamed(node.Get("keydown"), "keydown");
    } else if (entry.contains("keyup")) {
        a.kind = Kind::KeyUp;
        a.key = r.KeyNamed(node.Get("keyup"), "keyup");
    } else if (entry.contains("background")) {
        a.kind = Kind::Background;
        if (!entry["background"].is_boolean()) r.Fail(node.Get("background"), "\"background\" must be true or false");
        a.on = entry["background"].get<bool>();
    } else if (entry.contains("focus")) {
        a.kind = Kind::Focus;
        if (!entry["focus"].is_boolean()) r.Fail(node.Get("focus"), "\"focus\" must be true or false");
        a.on = entry["focus"].get<bool>();
    } else {
        a.kind = Kind::Quit;
        if (entry["quit"] != true) r.Fail(node.Get("quit"), "\"quit\" must be true");
    }

    // Only kinds that release by themselves take a hold; a keydown lasts until a separate keyup
    // entry or until Input releases everything.
    if (entry.contains("hold")) {
        if (a.kind != Kind::Tap && a.kind != Kind::Drag && a.kind != Kind::Key)
            r.Fail(node.Get("hold"), "\"hold\" goes only with tap, drag or key");
        a.hold = r.Seconds(node.Get("hold"), "hold", true);
    }
    if (entry.contains("finger")) {
        const JsonNode finger = node.Get("finger");
        if (a.kind != Kind::Tap && a.kind != Kind::Drag) r.Fail(finger, "\"finger\" goes only with tap or drag");
        const json& f = finger.Value();
        // Finger numbers start at 1 because SendPointer takes 0 for the mouse.
        if (!f.is_number_integer() || f.get<long long>() < 1 || f.get<long long>() > 1000)
            r.Fail(finger, "\"finger\" must be a whole number from 1 to 1000");
        a.finger = f.get<int>();
    }
    return a;
}

// Serves the checks made after parsing, when the JSON nodes are gone; the position ReadEntry saved
// in the action still lets the message point into the script.
void ScriptedInput::Fail(const Action& action, const std::string& what) const {
    throw DataError(m_Source, action.at.first, action.at.second, "entry " + std::to_string(action.entry) + ": " + what);
}

void ScriptedInput::CheckOverlaps() const {
    // Channel: a pointer (mouse or finger n) or a held key. Value: the latest entry using it.
    std::map<std::pair<bool, int>, const Action*> last;
    for (const Action& a : m_Actions) {
        const bool isPointer = a.kind == Kind::Tap || a.kind == Kind::Drag;
        // Other kinds have no release of their own, so there is no time span to compare.
        if (!isPointer && a.kind != Kind::Key) continue;
        // The bool keeps pointer numbers apart from key codes, so finger 4 and the key with
        // scancode 4 do not collide.
        const auto channel = std::make_pair(isPointer, isPointer ? a.finger : static_cast<int>(a.key));
        auto [it, fresh] = last.try_emplace(channel, &a);
        if (fresh) continue;
        const Action& before = *it->second;
        // A drag at t = 1 with duration 0.5 and hold 0.25 lets go at 1.75. The next gesture on
        // that finger must start later than that; starting exactly at 1.75 is refused too.
        if (a.time <= before.time + before.move + before.hold) {
            const std::string what = !isPointer ? "key" : a.finger ? "finger " + std::to_string(a.finger) : "mouse";
            Fail(a, "starts before entry " + std::to_string(before.entry) + " has let go of the " + what);
        }
        it->second = &a;
    }
}

namespace {
SDL_Event KeyEvent(std::uint32_t type, SDL_Scancode code) {
    SDL_Event e{};
    e.type = type;
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.scancode = code;
    return e;
}

SDL_Event Plain(std::uint32_t type) {
    SDL_Event e{};
    e.type = type;
    return e;
}
} // namespace

// The time passed in should not run backwards, as m_Next never returns to an entry already
// started.
void ScriptedInput::Apply(double gameTime, Input& input) {
    // Whatever is under way began in an earlier frame, so it may end now.
    for (auto it = m_Running.begin(); it != m_Running.end();) {
        const Action& a = m_Actions[*it];
        const bool over = gameTime >= a.time + a.move + a.hold;
        if (a.kind == Kind::Drag) {
            // Share of the way covered: for a drag at t = 1 lasting 0.5, time 1.2 gives 0.4, and
            // during the hold it stays at 1. Once the gesture is over it is 1 whatever the time,
            // so a long frame that skips the end still reaches the target before the lift.
            const auto f = static_cast<float>(over ? 1.0 : std::clamp((gameTime - a.time) / a.move, 0.0, 1.0));
            SendPointer(a, Touch::Move, glm::mix(a.from, a.to, f), input);
        }
        if (!over) {
            ++it;
            continue;
        }
        if (a.kind == Kind::Key)
            input.HandleEvent(KeyEvent(SDL_KEYUP, a.key));
        else
            SendPointer(a, Touch::Up, a.to, input);
        it = m_Running.erase(it);
    }
    // Starts come after the ends above, so an action begun now is first looked at in the next
    // call. Even a hold shorter than a frame thus gives a press and a release in different frames.
    for (; m_Next < m_Actions.size() && m_Actions[m_Next].time <= gameTime; ++m_Next) {
        Start(m_Actions[m_Next], input);
        const Kind kind = m_Actions[m_Next].kind;
        if (kind == Kind::Tap || kind == Kind::Drag || kind == Kind::Key) m_Running.push_back(m_Next);
    }
}

void ScriptedInput::Start(const Action& a, Input& input) {
    switch (a.kind) {
    case Kind::Tap:
    case Kind::Drag:
        SendPointer(a, Touch::Down, a.from, input);
        break;
    case Kind::Key:
    case Kind::KeyDown:
        input.HandleEvent(KeyEvent(SDL_KEYDOWN, a.key));
        break;
    case Kind::KeyUp:
        input.HandleEvent(KeyEvent(SDL_KEYUP, a.key));
        break;
    case Kind::Background:
        // Both events of each change are sent, in the order SDL gives them. Input pauses at the
        // first when leaving but resumes only at the second when returning.
        input.HandleEvent(Plain(a.on ? SDL_APP_WILLENTERBACKGROUND : SDL_APP_WILLENTERFOREGROUND));
        input.HandleEvent(Plain(a.on ? SDL_APP_DIDENTERBACKGROUND : SDL_APP_DIDENTERFOREGROUND));
        break;
    case Kind::Focus: {
        SDL_Event e = Plain(SDL_WINDOWEVENT);
        e.window.event = a.on ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST;
        input.HandleEvent(e);
        break;
    }
    case Kind::Quit:
        input.HandleEvent(Plain(SDL_QUIT));
        break;
    }
}

void ScriptedInput::SendPointer(const Action& a, Touch touch, glm::vec2 at, Input& input) const {
    SDL_Event e{};
    if (a.finger == 0) {
        // SDL mouse events carry whole coordinates, so a script value of 10.5 is sent as 11.
        const int x = static_cast<int>(std::lround(at.x));
        const int y = static_cast<int>(std::lround(at.y));
        if (touch == Touch::Move) {
            e.type = SDL_MOUSEMOTION;
            e.motion.state = SDL_BUTTON_LMASK;
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.type = touch == Touch::Down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.state = touch == Touch::Down ? SDL_PRESSED : SDL_RELEASED;
            e.button.clicks = 1;
            e.button.x = x;
            e.button.y = y;
        }
    } else {
        const glm::ivec2 size = input.windowSize();
        // The size is a divisor below, and it is known only once the frame loop has set it, so
        // this cannot be checked while parsing.
        if (size.x <= 0 || size.y <= 0) Fail(a, "finger gestures need the window size (Input::SetWindowSize)");
        e.type = touch == Touch::Down ? SDL_FINGERDOWN : touch == Touch::Move ? SDL_FINGERMOTION : SDL_FINGERUP;
        e.tfinger.touchId = kScriptTouch;
        e.tfinger.fingerId = a.finger;
        // Input::HandleFinger multiplies by the same window size again: x = 200 in a window 800
        // wide is sent as 0.25 and arrives as 200.
        e.tfinger.x = at.x / static_cast<float>(size.x);
        e.tfinger.y = at.y / static_cast<float>(size.y);
        e.tfinger.pressure = touch == Touch::Up ? 0.0f : 1.0f;
    }
    input.HandleEvent(e);
}

// A gesture still held counts as unfinished, so the script is done only after its last release has
// been sent.
bool ScriptedInput::Done() const { return m_Next == m_Actions.size() && m_Running.empty(); }

} // namespace engine
