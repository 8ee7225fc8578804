#pragma once
#include "engine/core/Component.h"

namespace engine {
class CanvasGroup;
}

namespace game {

/// The dash button of the match: held down, the player's fish dashes (until its mana runs out; then
/// the button has to be pressed again). Lives beside an engine::Button on the same node, whose presses
/// it follows; its transparency group shows the press: opaque while held, half see-through while free.
class ButtonDash : public engine::Component {
public:
    bool isPressed = false;
    engine::CanvasGroup* m_CanvasGroup = nullptr;

    void OnPointerDown();
    void OnPointerUp();

protected:
    void Awake() override;
};

} // namespace game
