#pragma once
#include <filesystem>

#include <nlohmann/json.hpp>

namespace game::SDK {

/// Reads a small local settings file of the service layer (remote values, demonstration ads). Throws
/// std::runtime_error naming the fault for anything but a regular file of at most 1 MiB holding JSON,
/// so a folder, a pipe or a huge file never stalls the game.
nlohmann::json ReadSettingsFile(const std::filesystem::path& file);

} // namespace game::SDK
