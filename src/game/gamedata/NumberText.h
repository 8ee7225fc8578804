#pragma once
// Numbers in data files and texts, always with "." as the decimal mark whatever the machine's locale.

#include <optional>
#include <string>
#include <string_view>

namespace game {

// The whole text (spaces around it allowed, an optional leading "+") as a decimal integer, or none.
std::optional<int> ParseInt(std::string_view text);

// The whole text as a finite decimal number, or none.
std::optional<float> ParseFloat(std::string_view text);

// The shortest decimal text that reads back as the same float, without exponent or trailing zeros:
// 25, 1.5, 0.1.
std::string FormatGeneral(float value);

} // namespace game
