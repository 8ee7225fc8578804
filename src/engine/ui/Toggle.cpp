#include "engine/ui/Toggle.h"

#include "engine/core/GameObject.h"

namespace engine {

void Toggle::SetIsOn(bool on) {
    const bool changed = on != m_IsOn;
    SetIsOnWithoutNotify(on);
    if (changed && onValueChanged) onValueChanged(m_IsOn);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    m_IsOn = on;
    Show();
}

void Toggle::OnPointerMove(const PointerEventData& e) {
    if (!e.inside) m_Canceled = true;
}

void Toggle::OnPointerUp(const PointerEventData& e) {
    // A click as a button takes it: press and release on the switch, never leaving it.
    if (!m_Canceled && !e.canceled && e.inside) SetIsOn(!m_IsOn);
    m_Canceled = false;
}

void Toggle::Show() {
    if (onGraphic) onGraphic->SetActive(m_IsOn);
    if (offGraphic) offGraphic->SetActive(!m_IsOn);
}

} // namespace engine
