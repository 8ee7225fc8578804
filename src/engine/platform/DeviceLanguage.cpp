#include "engine/platform/DeviceLanguage.h"

#include <cstdlib>

namespace engine {

namespace {
bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
char ToUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
} // namespace

std::string LanguageOfLocale(std::string_view locale) {
    // The language is what comes before the territory, codeset or modifier: ll[_TT][.codeset][@modifier].
    const std::size_t end = locale.find_first_of("_-.@");
    const std::string_view language = locale.substr(0, end);
    if (language.size() != 2 || !IsAsciiLetter(language[0]) || !IsAsciiLetter(language[1])) return {};
    return {ToUpper(language[0]), ToUpper(language[1])};
}

std::string DeviceLanguage() {
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value == nullptr) continue;
        std::string_view list = value;
        // LANGUAGE may list several, "de_DE:fr"; the first one that names a language wins.
        while (!list.empty()) {
            const std::size_t colon = list.find(':');
            std::string code = LanguageOfLocale(list.substr(0, colon));
            if (!code.empty()) return code;
            if (colon == std::string_view::npos) break;
            list.remove_prefix(colon + 1);
        }
    }
    return "EN";
}

} // namespace engine
