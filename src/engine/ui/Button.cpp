/*
 * Turns the events of a press into a look and callbacks. Pointer down clears the cancel flag, a
 * move outside sets it, and the release reads it to decide on a click. ApplyLook derives scale,
 * sprite and fading from the current state.
 */
#include "engine/ui/Button.h"

#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Button::Awake() {
    if (!targetGraphic) targetGraphic = gameObject().GetComponent<Image>();
    if (targetGraphic) m_NormalSprite = targetGraphic->sprite;
}

void Button::OnPointerDown(const PointerEventData&) {
    m_Canceled = false;
    ApplyLook();
    if (onPointerDown) onPointerDown();
}

void Button::OnPointerMove(const PointerEventData& e) {
    if (!e.inside && !m_Canceled) {
        m_Canceled = true;
        ApplyLook();
    }
}

void Button::OnPointerUp(const PointerEventData& e) {
    // Must be read before the flag is cleared below. A canceled release, such as one for a lost
    // pointer, still reports onPointerUp but does not click.
    const bool click = !m_Canceled && !e.canceled && e.inside;
    m_Canceled = false;
    ApplyLook();
    if (onPointerUp) onPointerUp();
    if (click && !clickSound.empty() && Audio::HasCurrent()) Audio::Current().PlaySound(clickSound);
    if (click && onClick) onClick();
}

void Button::OnDisable() {
    Selectable::OnDisable();
    ApplyLook();
}

// Catches changes that come without a pointer event, such as a new sprite or a switch of
// interactability.
void Button::LateUpdate() { ApplyLook(); }

void Button::ApplyLook() {
    const bool pressed = IsPressed() && !m_Canceled;
    rectTransform().stateScale = pressed ? pressedScale : 1.0f;
    if (!targetGraphic) return;
    if (!pressedSprite.empty()) {
        // The game may give the button another sprite while it is up.
        if (targetGraphic->sprite != pressedSprite) m_NormalSprite = targetGraphic->sprite;
        targetGraphic->sprite = pressed ? pressedSprite : m_NormalSprite;
    }
    const bool usable = IsInteractable();
    targetGraphic->saturation = usable ? 1.0f : 0.5f;
    targetGraphic->stateAlpha = usable ? 1.0f : disabledAlpha;
}

} // namespace engine
