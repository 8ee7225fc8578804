/*
 * Checks the order in which the user data folder is chosen (an explicit folder, then
 * XDG_DATA_HOME, then HOME) and that the preference file lands in the folder so chosen.
 */
#include "engine/platform/UserDataDir.h"
#include "engine/platform/PreferenceStore.h"

#include "ScopedEnv.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(UserDataDir, OverrideThenXdgThenHome) {
    struct Case {
        const char* overrideDir;
        std::optional<std::string> xdg;
        const char* expected;
    };
    // An empty or relative XDG_DATA_HOME counts as unset, so the last three cases give the same
    // path under HOME.
    for (const Case& c :
         {Case{"/tmp/profile", "/xdg", "/tmp/profile"}, Case{"", "/xdg", "/xdg/finblade"},
          Case{"", std::nullopt, "/home/fin/.local/share/finblade"}, Case{"", "", "/home/fin/.local/share/finblade"},
          Case{"", "relative/dir", "/home/fin/.local/share/finblade"}}) {
        test::ScopedEnv home("HOME", "/home/fin");
        test::ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
        EXPECT_EQ(UserDataDir(c.overrideDir), std::filesystem::path(c.expected)) << c.overrideDir << " " << c.expected;
    }
}

TEST(UserDataDir, StoreFileLivesThere) {
    test::ScopedEnv xdg("XDG_DATA_HOME", "/xdg");
    EXPECT_EQ(PreferenceStore::DefaultFile(), std::filesystem::path("/xdg/finblade/prefs.sqlite"));
    EXPECT_EQ(PreferenceStore::DefaultFile("/p"), std::filesystem::path("/p/prefs.sqlite"));
}

} // namespace
} // namespace engine
