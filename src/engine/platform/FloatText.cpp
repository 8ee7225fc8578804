#include "engine/platform/FloatText.h"

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>

namespace engine {

// Set by libraries whose <charconv> has floating point (libstdc++ 11 on; libc++ before 17 has not).
#ifdef __cpp_lib_to_chars
#define FINBLADE_FLOAT_CHARCONV 1
#endif

namespace {

template <typename T>
std::optional<T> FromText(std::string_view text) {
    T value{};
#ifdef FINBLADE_FLOAT_CHARCONV
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
#else
    // The C functions also take leading space, '+' and hexadecimal, which from_chars refuses.
    const std::string_view body = text.substr(text.starts_with('-') ? 1 : 0);
    if (body.empty() || std::isspace(static_cast<unsigned char>(body[0])) || body[0] == '+' || body[0] == '-' ||
        body.starts_with("0x") || body.starts_with("0X"))
        return std::nullopt;
    const std::string copy(text); // strtod needs a terminated text
    char* end = nullptr;
    errno = 0;
    if constexpr (sizeof(T) == sizeof(float))
        value = std::strtof(copy.c_str(), &end);
    else
        value = std::strtod(copy.c_str(), &end);
    if (errno == ERANGE || end != copy.c_str() + copy.size()) return std::nullopt;
#endif
    return value;
}

} // namespace

std::optional<double> DoubleFromText(std::string_view text) { return FromText<double>(text); }
std::optional<float> FloatFromText(std::string_view text) { return FromText<float>(text); }

std::string FixedText(float value) {
    char buffer[64];
#ifdef FINBLADE_FLOAT_CHARCONV
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    if (error == std::errc{}) return std::string(buffer, end);
#endif
    // The fewest decimals that read back as the same float.
    for (int decimals = 0; decimals <= 60; ++decimals) {
        std::snprintf(buffer, sizeof buffer, "%.*f", decimals, static_cast<double>(value));
        if (std::strtof(buffer, nullptr) == value) break;
    }
    return buffer;
}

} // namespace engine
