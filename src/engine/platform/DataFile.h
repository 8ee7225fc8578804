#pragma once

#include <filesystem>
#include <string>

namespace engine {

/// The whole content of a file the game reads. A missing file, one that is not a regular file (a
/// directory, a FIFO, a device, a symlink loop), one bigger than RegularFile::kMaxBytes or one that cannot
/// be read is a DataError naming it; nothing but a regular file is ever opened.
std::string ReadDataFile(const std::filesystem::path& file);

} // namespace engine
