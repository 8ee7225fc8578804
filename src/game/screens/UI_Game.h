#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/screens/UICanvas.h"
#include "game/screens/UIID.h"

namespace engine {
class Transform;
}

namespace game {

/// The screen manager: creates every screen from its template the first time it is asked for, keeps it,
/// opens and closes screens by UIID, and routes the back key (Escape, a phone's back button) to the
/// screen on top. Screens are reached only through it. It lives for the whole run.
///
/// One stack, `backCanvas`, orders the open screens for drawing, for pointers and for the back key at
/// once: a screen set up goes on top of all three (also when it was open already, lower down), a screen
/// closed leaves all three. Changes asked for during the frame (a button closing its own screen) are
/// applied at one point, the manager's late update, before the frame is drawn; a screen is shown or
/// hidden at once. On the canvas, what is not a screen (reward flyers) stays over every screen.
class UI_Game : public engine::Component {
public:
    /// The screens created so far. An entry whose screen was destroyed counts as missing.
    std::map<UIID, engine::Ref<UICanvas>> m_UICanvas;
    /// Where screens are created: the node of the UI canvas (made on first activation when not set).
    engine::Transform* CanvasParentTF = nullptr;
    /// The back action of each screen on the stack, by the screen's object id (never reused, unlike an
    /// address); it goes when the screen leaves the stack.
    std::map<std::uint64_t, std::function<void()>> BackActionEvents;
    /// The screen stack as last applied; the last element is the top.
    std::vector<engine::Ref<UICanvas>> backCanvas;
    /// Developer mode (read by screens that offer developer aids).
    bool m_IsDeveloperMode = false;

    /// The screen for `id`, created from its template if needed; neither set up nor opened. nullptr
    /// when no template of that name exists.
    UICanvas* GetUI(UIID id);
    template <class T>
    T* GetUI(UIID id) {
        return dynamic_cast<T*>(GetUI(id));
    }
    /// GetUI, then Setup and Open.
    UICanvas* OpenUI(UIID id);
    template <class T>
    T* OpenUI(UIID id) {
        return dynamic_cast<T*>(OpenUI(id));
    }
    /// A live screen exists for `id` and is active.
    bool IsOpenedUI(UIID id) const;
    /// A live screen exists for `id`, active or not.
    bool IsOpened(UIID id) const;
    /// Runs Close on the screen when IsOpened(id).
    void CloseUI(UIID id);

    UICanvas* BackTopUI() const;
    /// Registers `action` for `canvas` unless one is registered already.
    void PushBackAction(UICanvas& canvas, std::function<void()> action);
    /// Asks for `canvas` on top of the stack.
    void AddBackUI(UICanvas& canvas);
    /// Asks for `canvas` off the stack.
    void RemoveBackUI(UICanvas& canvas);
    /// Asks for every screen off the stack.
    void ClearBackKey();

    /// Runs the top screen's back action once for a press of the back key.
    void HandleBackKey();
    /// Applies the stack changes asked for since the last time; the late update calls it.
    void ApplyStackChanges();

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    UICanvas* Live(UIID id) const;

    struct Change {
        engine::Ref<UICanvas> screen;
        bool onTop; // else off the stack
    };
    std::vector<Change> m_Changes;
};

} // namespace game
