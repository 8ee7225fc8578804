#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Floating-point numbers as text, independent of the locale: the standard's <charconv> where the library
/// has it for floating point, else the C library's conversions (the browser's library has <charconv> for
/// whole numbers only). Both forms accept and give the same texts.

/// The whole text as a number, as std::from_chars reads it (no leading space or '+', no hexadecimal);
/// nothing for anything else or for a number out of range.
std::optional<double> DoubleFromText(std::string_view text);
std::optional<float> FloatFromText(std::string_view text);
/// The shortest fixed-point text that reads back as the same float (std::to_chars' fixed form).
std::string FixedText(float value);

} // namespace engine
