#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "game/screens/UIID.h"

namespace engine {
class RectTransform;
class ClipPlayer;
} // namespace engine

namespace game {

class UI_Game;

/// The base of every screen. A screen is the root of a template "UI/" + its UIID name, built under the
/// screen manager's canvas; the manager creates it, and opens and closes it by its identifier.
///
/// Overridable steps, in the order they run: Init (once, on the first activation), Setup, BackKey, Open,
/// Close. Overrides also run the base step.
class UICanvas : public engine::Component {
public:
    /// Closing destroys the screen; the next request builds a fresh one from the template.
    bool IsDestroyOnClose = false;
    /// Whether the template makes the screen active from the start (most are built closed).
    bool m_IsActiveWhenCreated = false;
    /// The identifier it was created for.
    UIID m_ID = UIID::UICBlockRaycast;

    engine::RectTransform* m_RectTransform = nullptr;
    engine::ClipPlayer* m_Animator = nullptr;
    UI_Game* manager = nullptr;

    /// Stores the screen's rectangle, its clip player and the manager.
    virtual void Init();
    /// Puts the screen on top of the screen stack (drawing, pointers and the back key) with its BackKey
    /// as the back action.
    virtual void Setup();
    /// What the back key does while this screen is on top: nothing, unless a screen says otherwise.
    virtual void BackKey();
    /// Shows the screen.
    virtual void Open();
    /// Takes it off the screen stack and hides it (destroys it with IsDestroyOnClose).
    virtual void Close();

    bool IsActive() const;

protected:
    void Awake() override { Init(); }
    /// Shows the rewarded video of `placement`; `watched` runs only if this screen is still open when the
    /// reward arrives (the match may have ended while the video played). Without ads, nothing happens.
    void ShowRewardVideoWhileOpen(const std::string& placement, std::function<void()> watched);
};

} // namespace game
