#include "game/characters/ButtonDash.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/characters/Character.h"

namespace game {

namespace {
constexpr float kPressedOpacity = 1.0f;
constexpr float kReleasedOpacity = 0.5f;
} // namespace

void ButtonDash::Awake() {
    if (!m_CanvasGroup) m_CanvasGroup = gameObject().GetComponent<engine::CanvasGroup>();
    if (!m_CanvasGroup) m_CanvasGroup = &gameObject().AddComponent<engine::CanvasGroup>();
    m_CanvasGroup->alpha = kReleasedOpacity;
    if (auto* button = gameObject().GetComponent<engine::Button>()) {
        button->onPointerDown = [this] { OnPointerDown(); };
        button->onPointerUp = [this] { OnPointerUp(); };
    }
}

void ButtonDash::OnPointerDown() {
    isPressed = true;
    if (Character* player = Character::Instance.Get()) player->Dash(true);
    if (m_CanvasGroup) m_CanvasGroup->alpha = kPressedOpacity;
}

void ButtonDash::OnPointerUp() {
    isPressed = false;
    if (Character* player = Character::Instance.Get()) player->Dash(false);
    if (m_CanvasGroup) m_CanvasGroup->alpha = kReleasedOpacity;
}

} // namespace game
