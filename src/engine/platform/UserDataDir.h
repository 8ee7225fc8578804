#pragma once
#include <filesystem>

namespace engine {

/// The folder where the game keeps the player's files: `overrideDir` when one is given (the app's
/// --profile-dir), else $XDG_DATA_HOME/finblade, else ~/.local/share/finblade. A relative
/// XDG_DATA_HOME is ignored, as the XDG rules say. The folder is not created here.
std::filesystem::path UserDataDir(const std::filesystem::path& overrideDir = {});

} // namespace engine
