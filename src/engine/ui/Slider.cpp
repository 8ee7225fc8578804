/*
 * Keeps a value within its range and mirrors it in the fill and handle anchors. A pointer position
 * becomes a share of the track's width, then a value; every change of value ends in Place.
 */
#include "engine/ui/Slider.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

namespace engine {

float Slider::normalizedValue() const {
    return maxValue > minValue ? (m_Value - minValue) / (maxValue - minValue) : 0.0f;
}

void Slider::SetValue(float value) {
    const float before = m_Value;
    SetValueWithoutNotify(value);
    if (m_Value != before && onValueChanged) onValueChanged(m_Value);
}

void Slider::SetValueWithoutNotify(float value) {
    // The bounds are put in order first because std::clamp requires low not above high.
    m_Value = std::clamp(value, std::min(minValue, maxValue), std::max(minValue, maxValue));
    Place();
}

void Slider::SetFromPointer(glm::vec2 screenPoint) {
    const RectTransform& track = rectTransform();
    const float width = track.Size().x;
    if (width <= 0.0f) return;
    const float t = std::clamp(track.ScreenToLocal(screenPoint).x / width, 0.0f, 1.0f);
    // On a range of 10 to 20, a pointer a quarter of the way along gives 12.5; beyond either end,
    // t has already been held to 0 or 1.
    SetValue(minValue + t * (maxValue - minValue));
}

void Slider::Place() {
    const float t = normalizedValue();
    if (fillRect) {
        fillRect->anchorMin = {0.0f, 0.0f};
        fillRect->anchorMax = {t, 1.0f};
    }
    if (handleRect) handleRect->anchorMin = handleRect->anchorMax = {t, 0.5f};
}

} // namespace engine
