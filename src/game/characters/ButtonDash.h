#pragma once
#include "engine/core/Component.h"

namespace engine {
class Button;
}

namespace game {

/// The dash button of the match: held down, the player's fish dashes (until its mana runs out; then
/// the button has to be pressed again). Lives beside an engine::Button on the same object.
class ButtonDash : public engine::Component {
public:
    bool isPressed = false;
    /// The button whose opacity shows the press: full while held, half while free.
    engine::Button* m_CanvasGroup = nullptr;

    void OnPointerDown();
    void OnPointerUp();

protected:
    void Awake() override;
};

} // namespace game
