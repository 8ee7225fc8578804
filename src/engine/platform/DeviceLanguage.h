#pragma once
#include <string>
#include <string_view>

namespace engine {

/// The device's language as a two-letter upper-case code ("EN", "VI", ...), taken from the first of
/// LANGUAGE, LC_ALL, LC_MESSAGES and LANG that names one; "EN" when none does.
std::string DeviceLanguage();

/// The two-letter upper-case code of a locale name such as "vi_VN.UTF-8", "de-DE" or "fr";
/// empty for "C", "POSIX" and anything without a two-letter language.
std::string LanguageOfLocale(std::string_view locale);

} // namespace engine
