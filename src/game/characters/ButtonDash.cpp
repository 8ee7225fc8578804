#include "game/characters/ButtonDash.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/characters/Character.h"

namespace game {

namespace {
constexpr float kPressedOpacity = 1.0f;
constexpr float kReleasedOpacity = 0.5f;
} // namespace

void ButtonDash::Awake() {
    if (!m_CanvasGroup) m_CanvasGroup = gameObject().GetComponent<engine::Button>();
    if (!m_CanvasGroup) return;
    m_CanvasGroup->onPointerDown = [this] { OnPointerDown(); };
    m_CanvasGroup->onPointerUp = [this] { OnPointerUp(); };
    m_CanvasGroup->SetOpacity(kReleasedOpacity);
}

void ButtonDash::OnPointerDown() {
    isPressed = true;
    if (Character* player = Character::Instance.Get()) player->Dash(true);
    if (m_CanvasGroup) m_CanvasGroup->SetOpacity(kPressedOpacity);
}

void ButtonDash::OnPointerUp() {
    isPressed = false;
    if (Character* player = Character::Instance.Get()) player->Dash(false);
    if (m_CanvasGroup) m_CanvasGroup->SetOpacity(kReleasedOpacity);
}

} // namespace game
