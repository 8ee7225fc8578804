#pragma once
#include <functional>

#include "engine/ui/Selectable.h"

namespace engine {

class GameObject;

/// An on/off widget: a click flips it. `onGraphic` shows while on and `offGraphic` while off (either may be
/// absent). Screens build their switches on it (a knob that slides is the screen's own look).
class Toggle : public Selectable {
public:
    GameObject* onGraphic = nullptr;
    GameObject* offGraphic = nullptr;
    std::function<void(bool)> onValueChanged;

    bool isOn() const { return m_IsOn; }
    /// Raises onValueChanged when the value changes.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

protected:
    void OnPointerMove(const PointerEventData& e) override;
    void OnPointerDown(const PointerEventData&) override { m_Canceled = false; }
    void OnPointerUp(const PointerEventData& e) override;

private:
    void Show();

    bool m_IsOn = false;
    bool m_Canceled = false;
};

} // namespace engine
