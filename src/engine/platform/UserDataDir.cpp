/*
 * Picks the player's data folder from the first source that gives one: the caller's override, an
 * absolute XDG_DATA_HOME, then the home folder.
 */
#include "engine/platform/UserDataDir.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace engine {

namespace {

std::filesystem::path HomeDir() {
    // An empty HOME counts as unset, since it would make the result a relative path.
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') return home;
    if (const passwd* user = getpwuid(getuid()); user != nullptr && user->pw_dir != nullptr) return user->pw_dir;
    return std::filesystem::current_path();
}

} // namespace

std::filesystem::path UserDataDir(const std::filesystem::path& overrideDir) {
    if (!overrideDir.empty()) return overrideDir;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && std::filesystem::path(xdg).is_absolute()) {
        return std::filesystem::path(xdg) / "finblade";
    }
    return HomeDir() / ".local" / "share" / "finblade";
}

} // namespace engine
