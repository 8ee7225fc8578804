#pragma once

#include <filesystem>
#include <string>

namespace game {

// The whole content of an authored data file; a missing or unreadable file is a DataError.
std::string ReadDataFile(const std::filesystem::path& file);

} // namespace game
