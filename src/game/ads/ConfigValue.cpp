/*
 * Converts the held JSON value to a boolean, number or text by testing its stored type first, so a
 * mismatch yields a fallback instead of the library's type exception.
 */
#include "game/ads/ConfigValue.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/FloatText.h"

namespace game::SDK {

bool ConfigValue::BooleanValue() const {
    if (m_Value.is_boolean()) return m_Value.get<bool>();
    // Numbers count as true unless zero, so 2 is true here while the text "2" is false below.
    if (m_Value.is_number()) return m_Value.get<double>() != 0;
    if (!m_Value.is_string()) return false;
    std::string text = m_Value.get<std::string>();
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text == "true" || text == "1" || text == "yes" || text == "on";
}

double ConfigValue::DoubleValue() const {
    double value = 0;
    if (m_Value.is_boolean())
        value = m_Value.get<bool>() ? 1 : 0;
    else if (m_Value.is_number())
        value = m_Value.get<double>();
    else if (m_Value.is_string()) {
        value = engine::DoubleFromText(m_Value.get<std::string>()).value_or(0);
    }
    // Infinity and NaN become 0, so callers can clamp or compare the result.
    return std::isfinite(value) ? value : 0;
}

std::string ConfigValue::StringValue() const {
    if (m_Value.is_string()) return m_Value.get<std::string>();
    if (m_Value.is_null()) return {};
    return m_Value.dump();
}

} // namespace game::SDK
