#pragma once
#include <bitset>
#include <map>
#include <utility>
#include <vector>

#include <SDL_events.h>
#include <glm/vec2.hpp>

#include "engine/core/CurrentInstance.h"

namespace engine {

/// The keys the game asks for by name (the game never names a platform key code). The device's back key
/// is not here: see Input::GetBackKey.
enum class Key { Left, Right, Up, Down, W, A, S, D, Space, Escape, C, K, X, F3 };

/// What happened to a pointer in the current frame.
enum class PointerPhase {
    Began,      ///< went down this frame and is still down
    Moved,      ///< was down already and moved
    Stationary, ///< was down already and did not move
    Ended,      ///< was lifted this frame; it leaves the list at the next frame
};

/// One finger on the screen, or the mouse while its left button is down.
struct Pointer {
    int id = 0; ///< 0 is the mouse; a finger takes the smallest id from 1 not in use and keeps it until lifted
    PointerPhase phase = PointerPhase::Began;
    bool pressedThisFrame = false;      ///< went down this frame (also when it was lifted again in the same frame)
    bool releasedThisFrame = false;     ///< was lifted this frame (also when it went down again in the same frame)
    glm::vec2 position{0.0f};           ///< logical coordinates: the window position through the pointer transform
    glm::vec2 windowPosition{0.0f};     ///< window coordinates, origin top-left, y down
    glm::vec2 normalizedPosition{0.0f}; ///< window position / window size, 0..1; 0 while the size is unknown
};

/// Keys, pointers (mouse and touch) and the app's lifecycle, as seen in the current frame.
///
/// The frame loop calls BeginFrame, then HandleEvent for every SDL event of the frame (or lets a
/// ScriptedInput feed synthetic ones); game code then asks the static queries. One instance is current at
/// a time (set in the constructor, restored in the destructor). With no Input alive, every query reports
/// nothing pressed and nothing happening.
///
/// When the window loses focus, is minimised or the app goes to the background, every held key and pointer
/// is released at once (as if lifted that frame): the matching "up" events may never arrive.
class Input : public CurrentInstance<Input> {
public:
    Input();
    ~Input();
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    /// Starts a frame: forgets the presses, releases and lifted pointers of the last one.
    void BeginFrame();
    void HandleEvent(const SDL_Event& event);

    /// Size of the window in the coordinates of mouse events; touch positions (0..1 from SDL) are scaled
    /// by it. Updated by window size events; the frame loop sets the first value.
    void SetWindowSize(glm::ivec2 size);
    glm::ivec2 windowSize() const { return m_WindowSize; }
    /// Maps window coordinates to the picture's: position = windowPosition * scale + offset.
    /// The renderer sets it whenever its logical size or viewport changes.
    void SetPointerTransform(glm::vec2 scale, glm::vec2 offset);
    /// The window point whose picture position is `picturePoint` (the inverse of that mapping), where a
    /// synthetic press must land to hit what is drawn there.
    glm::vec2 PictureToWindow(glm::vec2 picturePoint) const { return (picturePoint - m_Offset) / m_Scale; }

    // Keys. Held: down now. Down / Up: pressed / released in this frame (both true for a tap within a frame).
    static bool GetKey(Key key);
    static bool GetKeyDown(Key key);
    static bool GetKeyUp(Key key);
    /// The back key: Escape on a desktop, the back button on a phone. Held / pressed this frame.
    static bool GetBackKey();
    static bool GetBackKeyDown();

    // Pointers, in the order they went down. A widget follows one finger by remembering its id.
    static const std::vector<Pointer>& GetPointers();
    static const Pointer* FindPointer(int id); ///< nullptr when that pointer is not down (nor lifted this frame)
    static bool GetPointerDown(int id = 0);
    static bool GetPointerHeld(int id = 0);
    static bool GetPointerUp(int id = 0);
    static glm::vec2 GetPointerPosition(int id = 0); ///< logical; (0, 0) when the pointer is absent

    // The app's lifecycle.
    static bool QuitRequested();  ///< the window was closed or the system ends the app; stays set
    static bool IsInBackground(); ///< in the background or minimised
    /// The window has the keyboard. A desktop window without it is still on screen and the game goes on
    /// (a match pauses itself); only the background stops everything.
    static bool HasFocus();
    /// In the background or minimised: the game must not advance.
    static bool IsPaused();
    static bool PausedThisFrame();  ///< IsPaused turned true during this frame
    static bool ResumedThisFrame(); ///< IsPaused turned false during this frame

private:
    static bool GetKey(SDL_Scancode code);
    static bool GetKeyDown(SDL_Scancode code);
    static bool GetKeyUp(SDL_Scancode code);
    bool Paused() const { return m_Background || m_Minimized; }
    void PressKey(SDL_Scancode code);
    void ReleaseKey(SDL_Scancode code);
    Pointer* Find(int id);
    void PointerDown(int id, glm::vec2 windowPosition);
    void PointerMove(int id, glm::vec2 windowPosition);
    void PointerUp(int id, glm::vec2 windowPosition);
    void Place(Pointer& pointer, glm::vec2 windowPosition) const;
    void HandleFinger(const SDL_TouchFingerEvent& finger);
    void HandleWindow(const SDL_WindowEvent& window);
    void ReleaseAll();

    std::bitset<SDL_NUM_SCANCODES> m_Held;
    std::bitset<SDL_NUM_SCANCODES> m_Pressed;
    std::bitset<SDL_NUM_SCANCODES> m_Released;

    std::vector<Pointer> m_Pointers;
    std::map<std::pair<SDL_TouchID, SDL_FingerID>, int> m_FingerIds; // fingers down now
    glm::ivec2 m_WindowSize{0};
    glm::vec2 m_Scale{1.0f};
    glm::vec2 m_Offset{0.0f};

    bool m_Quit = false;
    bool m_Background = false;
    bool m_Minimized = false;
    bool m_Focus = true;
    bool m_PausedAtFrameStart = false;
};

} // namespace engine
