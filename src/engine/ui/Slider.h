#pragma once
#include <functional>

#include "engine/ui/Selectable.h"

namespace engine {

class RectTransform;

/// A value between `minValue` and `maxValue` shown as a fill along the node's width: `fillRect` (a child
/// stretched over the track) is cut at the value, and `handleRect`, when set, sits at it. Dragging along
/// the track sets the value when interactable; a read-only bar is a Slider with `interactable` false.
class Slider : public Selectable {
public:
    float minValue = 0.0f;
    float maxValue = 1.0f;
    RectTransform* fillRect = nullptr;
    RectTransform* handleRect = nullptr;
    std::function<void(float)> onValueChanged;

    float value() const { return m_Value; }
    /// Clamped to the range; raises onValueChanged when the value changes.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    /// The value as a share of the range, 0..1.
    float normalizedValue() const;

protected:
    void Start() override { Place(); }
    bool HandlesDrag() const override { return true; }
    void OnPointerDown(const PointerEventData& e) override { SetFromPointer(e.position); }
    void OnPointerMove(const PointerEventData& e) override { SetFromPointer(e.position); }

private:
    void SetFromPointer(glm::vec2 screenPoint);
    void Place();

    float m_Value = 0.0f;
};

} // namespace engine
