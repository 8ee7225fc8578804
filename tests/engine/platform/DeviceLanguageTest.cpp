/*
 * Checks how a two-letter language code is derived from locale names, first for single names and
 * then for the environment variables LANGUAGE, LC_ALL, LC_MESSAGES and LANG in that order of
 * precedence.
 */
#include "engine/platform/DeviceLanguage.h"

#include "ScopedEnv.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(DeviceLanguage, LanguageOfLocaleNames) {
    struct Case {
        const char* locale;
        const char* code;
    };
    // The territory, encoding and modifier are dropped and the rest is upper-cased. "C" and
    // "POSIX" name no language, and neither do prefixes that aren't two letters, such as "fil" or
    // "1x".
    for (const Case c : {Case{"en_US.UTF-8", "EN"}, Case{"vi_VN", "VI"}, Case{"de-DE", "DE"}, Case{"fr", "FR"},
                         Case{"ja_JP.eucJP@stroke", "JA"}, Case{"sv@euro", "SV"}, Case{"C", ""}, Case{"C.UTF-8", ""},
                         Case{"POSIX", ""}, Case{"", ""}, Case{"fil_PH", ""}, Case{"1x_YY", ""}}) {
        EXPECT_EQ(LanguageOfLocale(c.locale), c.code) << c.locale;
    }
}

TEST(DeviceLanguage, FirstLocaleVariableThatNamesALanguageWins) {
    struct Case {
        std::optional<std::string> language, all, messages, lang;
        const char* code;
    };
    // LANGUAGE may hold a colon-separated list, searched from left to right: "C:POSIX:ru" gives RU
    // before LANG is considered. Empty values and "C" pass the choice on to the next variable, and
    // EN is the fallback.
    const std::vector<Case> cases = {
        {"ko_KR:en", "de_DE.UTF-8", "fr_FR", "it_IT", "KO"},
        {std::nullopt, "de_DE.UTF-8", "fr_FR", "it_IT", "DE"},
        {"", "", "fr_FR", "it_IT", "FR"},
        {std::nullopt, std::nullopt, std::nullopt, "it_IT.UTF-8", "IT"},
        {"C:POSIX:ru", std::nullopt, std::nullopt, "it_IT", "RU"},
        {std::nullopt, "C", std::nullopt, "tr_TR", "TR"},
        {std::nullopt, std::nullopt, std::nullopt, std::nullopt, "EN"},
        {std::nullopt, "C.UTF-8", std::nullopt, "POSIX", "EN"},
    };
    for (const Case& c : cases) {
        test::ScopedEnv language("LANGUAGE", c.language);
        test::ScopedEnv all("LC_ALL", c.all);
        test::ScopedEnv messages("LC_MESSAGES", c.messages);
        test::ScopedEnv lang("LANG", c.lang);
        EXPECT_EQ(DeviceLanguage(), c.code);
    }
}

} // namespace
} // namespace engine
