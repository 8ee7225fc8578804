/*
 * Turns SDL events into the keys, pointers and lifecycle flags of one frame. BeginFrame clears
 * what lasts a single frame; HandleEvent then sends mouse and finger events through the same
 * PointerDown, PointerMove and PointerUp, and keys through PressKey and ReleaseKey. Losing focus,
 * being minimised or going to the background ends in ReleaseAll. The static queries read the
 * current instance, so they give the frame's full picture once its events have been handled.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

namespace {

constexpr int kMouseId = 0;

SDL_Scancode ToScancode(Key key) {
    switch (key) {
    case Key::Left:
        return SDL_SCANCODE_LEFT;
    case Key::Right:
        return SDL_SCANCODE_RIGHT;
    case Key::Up:
        return SDL_SCANCODE_UP;
    case Key::Down:
        return SDL_SCANCODE_DOWN;
    case Key::W:
        return SDL_SCANCODE_W;
    case Key::A:
        return SDL_SCANCODE_A;
    case Key::S:
        return SDL_SCANCODE_S;
    case Key::D:
        return SDL_SCANCODE_D;
    case Key::Space:
        return SDL_SCANCODE_SPACE;
    case Key::Escape:
        return SDL_SCANCODE_ESCAPE;
    case Key::C:
        return SDL_SCANCODE_C;
    case Key::K:
        return SDL_SCANCODE_K;
    case Key::X:
        return SDL_SCANCODE_X;
    case Key::F3:
        return SDL_SCANCODE_F3;
    }
    // Reached only by a value outside the enum; the queries turn the unknown code into false
    // through Valid.
    return SDL_SCANCODE_UNKNOWN;
}

// Guards the bitset indexing, as operator[] does no range check. It also keeps keys SDL cannot
// identify from being recorded as one shared key.
bool Valid(SDL_Scancode code) { return code > SDL_SCANCODE_UNKNOWN && code < SDL_NUM_SCANCODES; }
} // namespace

Input::Input() = default;
Input::~Input() = default;

void Input::BeginFrame() {
    m_Pressed.reset();
    m_Released.reset();
    // Ended pointers stay through the frame of their release so that game code can see it, and go
    // here. Erasing comes before the loop below, which would turn them back into Stationary.
    std::erase_if(m_Pointers, [](const Pointer& p) { return p.phase == PointerPhase::Ended; });
    for (Pointer& p : m_Pointers) {
        p.phase = PointerPhase::Stationary;
        p.pressedThisFrame = false;
        p.releasedThisFrame = false;
    }
    // Taken before the frame's events, so PausedThisFrame and ResumedThisFrame can compare it with
    // the state after them. Going to the background and back within one frame therefore reports
    // neither.
    m_PausedAtFrameStart = Paused();
}

void Input::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
    case SDL_KEYDOWN:
        // PressKey already ignores held keys; this check matters after ReleaseAll, when repeats
        // from a key still physically down would press it again.
        if (!event.key.repeat) PressKey(event.key.keysym.scancode);
        break;
    case SDL_KEYUP:
        ReleaseKey(event.key.keysym.scancode);
        break;
    // Mouse events that SDL makes up from touches are skipped: the finger events already count.
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT)
            PointerDown(kMouseId, {event.button.x, event.button.y});
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT)
            PointerUp(kMouseId, {event.button.x, event.button.y});
        break;
    case SDL_MOUSEMOTION:
        if (event.motion.which != SDL_TOUCH_MOUSEID) PointerMove(kMouseId, {event.motion.x, event.motion.y});
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        HandleFinger(event.tfinger);
        break;
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
        m_Quit = true;
        break;
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERBACKGROUND:
        m_Background = true;
        ReleaseAll();
        break;
    // Not on "will enter foreground": the app may not draw until it is interactive again.
    case SDL_APP_DIDENTERFOREGROUND:
        m_Background = false;
        break;
    case SDL_WINDOWEVENT:
        HandleWindow(event.window);
        break;
    default:
        break;
    }
}

void Input::HandleFinger(const SDL_TouchFingerEvent& finger) {
    // Touches that SDL makes up from the mouse are skipped: the mouse already counts as pointer 0.
    if (finger.touchId == SDL_MOUSE_TOUCHID) return;
    // SDL gives finger positions as a share of the window, so 0.5 in a window 800 wide becomes
    // 400, the unit of mouse events.
    const glm::vec2 window = glm::vec2(finger.x, finger.y) * glm::vec2(m_WindowSize);
    const auto key = std::make_pair(finger.touchId, finger.fingerId);
    auto known = m_FingerIds.find(key);

    if (finger.type == SDL_FINGERDOWN) {
        // A known finger that goes down again keeps its id, and PointerDown then treats the event
        // as a move.
        if (known == m_FingerIds.end()) {
            // Ids of pointers lifted this frame stay taken until the next frame, so no two entries share one.
            int id = 1;
            while (Find(id)) ++id;
            known = m_FingerIds.emplace(key, id).first;
        }
        PointerDown(known->second, window);
        return;
    }
    if (known == m_FingerIds.end()) return; // a finger that went down before we were listening
    if (finger.type == SDL_FINGERMOTION) {
        PointerMove(known->second, window);
    } else {
        PointerUp(known->second, window);
        // The mapping ends with the touch while the pointer entry stays until BeginFrame. If
        // finger 1 is lifted and touches again in the same frame, it becomes pointer 2, or the
        // next free id.
        m_FingerIds.erase(known);
    }
}

void Input::HandleWindow(const SDL_WindowEvent& window) {
    switch (window.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        SetWindowSize({window.data1, window.data2});
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN: // a browser tab put away
        m_Minimized = true;
        ReleaseAll();
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
        m_Minimized = false;
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        m_Focus = false;
        ReleaseAll();
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        m_Focus = true;
        break;
    default:
        break;
    }
}

void Input::SetWindowSize(glm::ivec2 size) {
    m_WindowSize = size;
    // Logical and normalized positions are derived from the window position, so pointers that are
    // down are recomputed at once instead of at their next move.
    for (Pointer& p : m_Pointers) Place(p, p.windowPosition);
}

void Input::SetPointerTransform(glm::vec2 scale, glm::vec2 offset) {
    m_Scale = scale;
    m_Offset = offset;
    for (Pointer& p : m_Pointers) Place(p, p.windowPosition);
}

void Input::PressKey(SDL_Scancode code) {
    if (!Valid(code) || m_Held[code]) return;
    m_Held[code] = true;
    m_Pressed[code] = true;
}

void Input::ReleaseKey(SDL_Scancode code) {
    // A key up without a recorded press, such as the late one after ReleaseAll, is dropped so that
    // one release is not reported twice.
    if (!Valid(code) || !m_Held[code]) return;
    m_Held[code] = false;
    m_Released[code] = true;
}

Pointer* Input::Find(int id) {
    auto it = std::find_if(m_Pointers.begin(), m_Pointers.end(), [id](const Pointer& p) { return p.id == id; });
    return it == m_Pointers.end() ? nullptr : &*it;
}

void Input::Place(Pointer& pointer, glm::vec2 windowPosition) const {
    pointer.windowPosition = windowPosition;
    pointer.normalizedPosition =
        m_WindowSize.x > 0 && m_WindowSize.y > 0 ? windowPosition / glm::vec2(m_WindowSize) : glm::vec2(0.0f);
    // With scale 0.5 and offset 10, window x = 400 becomes 210; PictureToWindow goes the other
    // way.
    pointer.position = windowPosition * m_Scale + m_Offset;
}

void Input::PointerDown(int id, glm::vec2 windowPosition) {
    Pointer* p = Find(id);
    if (!p) {
        // Adding an entry may move the others in memory, so a result of FindPointer must not be
        // kept across events or frames; keep the id instead.
        m_Pointers.push_back(Pointer{.id = id});
        p = &m_Pointers.back();
    } else if (p->phase != PointerPhase::Ended) {
        PointerMove(id, windowPosition); // a second "down" without an "up" in between
        return;
    }
    // A new entry, or one lifted earlier in this frame, starts here. releasedThisFrame is left as
    // it was, so the frame still reports the earlier release.
    p->phase = PointerPhase::Began;
    p->pressedThisFrame = true;
    Place(*p, windowPosition);
}

void Input::PointerMove(int id, glm::vec2 windowPosition) {
    Pointer* p = Find(id);
    if (!p || p->phase == PointerPhase::Ended || p->windowPosition == windowPosition) return;
    // Began is kept when the pointer also moves in its first frame, so the move does not hide the
    // press.
    if (p->phase == PointerPhase::Stationary) p->phase = PointerPhase::Moved;
    Place(*p, windowPosition);
}

void Input::PointerUp(int id, glm::vec2 windowPosition) {
    Pointer* p = Find(id);
    if (!p || p->phase == PointerPhase::Ended) return;
    p->phase = PointerPhase::Ended;
    p->releasedThisFrame = true;
    Place(*p, windowPosition);
}

void Input::ReleaseAll() {
    for (std::size_t code = 0; code < m_Held.size(); ++code)
        if (m_Held[code]) ReleaseKey(static_cast<SDL_Scancode>(code));
    // No event brings a position here, so a pointer ends where it was last seen.
    for (Pointer& p : m_Pointers)
        if (p.phase != PointerPhase::Ended) {
            p.phase = PointerPhase::Ended;
            p.releasedThisFrame = true;
        }
    // Later motion or up events of fingers still on the screen find no id and are ignored until
    // the finger goes down again.
    m_FingerIds.clear();
}

// Static queries.

bool Input::GetKey(Key key) { return GetKey(ToScancode(key)); }
bool Input::GetKeyDown(Key key) { return GetKeyDown(ToScancode(key)); }
bool Input::GetKeyUp(Key key) { return GetKeyUp(ToScancode(key)); }

bool Input::GetKey(SDL_Scancode code) { return CurrentOrNull() && Valid(code) && CurrentOrNull()->m_Held[code]; }
bool Input::GetKeyDown(SDL_Scancode code) { return CurrentOrNull() && Valid(code) && CurrentOrNull()->m_Pressed[code]; }
bool Input::GetKeyUp(SDL_Scancode code) { return CurrentOrNull() && Valid(code) && CurrentOrNull()->m_Released[code]; }

bool Input::GetBackKey() { return GetKey(SDL_SCANCODE_ESCAPE) || GetKey(SDL_SCANCODE_AC_BACK); }
bool Input::GetBackKeyDown() { return GetKeyDown(SDL_SCANCODE_ESCAPE) || GetKeyDown(SDL_SCANCODE_AC_BACK); }

const std::vector<Pointer>& Input::GetPointers() {
    // Static, so the returned reference stays valid when no Input is alive.
    static const std::vector<Pointer> none;
    return CurrentOrNull() ? CurrentOrNull()->m_Pointers : none;
}

const Pointer* Input::FindPointer(int id) { return CurrentOrNull() ? CurrentOrNull()->Find(id) : nullptr; }

bool Input::GetPointerDown(int id) {
    const Pointer* p = FindPointer(id);
    return p && p->pressedThisFrame;
}

bool Input::GetPointerHeld(int id) {
    const Pointer* p = FindPointer(id);
    // An entry still in the list may have been lifted this frame, so the phase decides, not its
    // presence.
    return p && p->phase != PointerPhase::Ended;
}

bool Input::GetPointerUp(int id) {
    const Pointer* p = FindPointer(id);
    return p && p->releasedThisFrame;
}

glm::vec2 Input::GetPointerPosition(int id) {
    const Pointer* p = FindPointer(id);
    return p ? p->position : glm::vec2(0.0f);
}

bool Input::QuitRequested() { return CurrentOrNull() && CurrentOrNull()->m_Quit; }
bool Input::IsInBackground() { return IsPaused(); }
// Without an Input this answers true where the other yes-or-no queries answer false, so its
// absence does not look like lost focus.
bool Input::HasFocus() { return !CurrentOrNull() || CurrentOrNull()->m_Focus; }
bool Input::IsPaused() { return CurrentOrNull() && CurrentOrNull()->Paused(); }
bool Input::PausedThisFrame() {
    return CurrentOrNull() && !CurrentOrNull()->m_PausedAtFrameStart && CurrentOrNull()->Paused();
}
bool Input::ResumedThisFrame() {
    return CurrentOrNull() && CurrentOrNull()->m_PausedAtFrameStart && !CurrentOrNull()->Paused();
}

} // namespace engine
