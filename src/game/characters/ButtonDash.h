#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
}

namespace game {

class Character;

/// The dash button of the match: held down, the player's fish dashes (until its mana runs out; then
/// the button has to be pressed again). Lives beside an engine::Button on the same node, whose presses
/// it follows. The button is interactable exactly while the fish can dash, so it shows at a glance whether
/// a press would do anything: full colour with mana, the faded look of a disabled button without. The HUD
/// hands it the player's fish when it opens.
class ButtonDash : public engine::Component {
public:
    bool isPressed = false;
    engine::Button* m_Button = nullptr;
    engine::Ref<Character> m_Player; ///< the fish it dashes; none: nothing dashes

    /// Alive, with mana to spend.
    static bool CanDash(const Character* player);
    void OnPointerDown();
    void OnPointerUp();

protected:
    void Awake() override;
    void Update() override;
};

} // namespace game
