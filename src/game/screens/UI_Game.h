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
/// screen on top of the back stack. Screens are reached only through it. It lives for the whole run.
class UI_Game : public engine::Component {
public:
    /// The screens created so far. An entry whose screen was destroyed counts as missing.
    std::map<UIID, engine::Ref<UICanvas>> m_UICanvas;
    /// Where screens are created: the node of the UI canvas (made on first activation when not set).
    engine::Transform* CanvasParentTF = nullptr;
    /// The back action of each screen, by the screen's object id (never reused, unlike an address).
    std::map<std::uint64_t, std::function<void()>> BackActionEvents;
    /// The back stack; the last element is the top.
    std::vector<engine::Ref<UICanvas>> backCanvas;
    /// The developer keys (C: a won end screen) work only in developer mode.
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
    void AddBackUI(UICanvas& canvas);
    void RemoveBackUI(UICanvas& canvas);
    void ClearBackKey();

    /// Runs the top screen's back action once for a press of the back key.
    void HandleBackKey();

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    UICanvas* Live(UIID id) const;
};

} // namespace game
