/*
 * Parses and prints numbers independently of the locale. Both parsers share Trim and give none
 * unless the whole text is a number.
 */
#include "game/gamedata/NumberText.h"

#include <charconv>
#include <cmath>

#include "engine/platform/FloatText.h"

namespace game {

namespace {

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    // std::from_chars accepts no leading "+", so "+5" is cut to "5". "+-5" keeps its plus and is
    // refused, instead of passing as -5.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
    return text;
}

template <typename T>
std::optional<T> ParseWhole(std::string_view text) {
    text = Trim(text);
    T value{};
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // Stopping before the end refuses "12a" and, for an int, "1.5"; ec covers values too large for
    // T.
    if (text.empty() || ec != std::errc{} || ptr != end) return std::nullopt;
    return value;
}

} // namespace

std::optional<int> ParseInt(std::string_view text) { return ParseWhole<int>(text); }

std::optional<float> ParseFloat(std::string_view text) {
    const std::optional<float> value = engine::FloatFromText(Trim(text));
    if (!value || !std::isfinite(*value)) return std::nullopt;
    return value;
}

std::string FormatGeneral(float value) {
    const std::string text = engine::FixedText(value);
    return text == "-0" ? "0" : text;
}

} // namespace game
