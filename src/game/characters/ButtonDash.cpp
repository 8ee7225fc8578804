#include "game/characters/ButtonDash.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/characters/Character.h"

namespace game {

void ButtonDash::Awake() {
    if (!m_Button) m_Button = gameObject().GetComponent<engine::Button>();
    if (m_Button) {
        m_Button->onPointerDown = [this] { OnPointerDown(); };
        m_Button->onPointerUp = [this] { OnPointerUp(); };
    }
}

bool ButtonDash::CanDash(const Character* player) { return player && !player->m_IsDead && player->m_CurrentMP > 0; }

// A press held while the mana runs out keeps the button (it looks spent), and it must be pressed
// again once the mana is back: Character ends the dash at 0 MP.
void ButtonDash::Update() {
    if (m_Button) m_Button->interactable = CanDash(m_Player.Get());
}

void ButtonDash::OnPointerDown() {
    isPressed = true;
    if (Character* player = m_Player.Get()) player->Dash(true);
}

void ButtonDash::OnPointerUp() {
    isPressed = false;
    if (Character* player = m_Player.Get()) player->Dash(false);
}

} // namespace game
