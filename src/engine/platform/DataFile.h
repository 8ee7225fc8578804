#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace engine {

/// Bigger files are no data of ours; the cap keeps a wrong path from filling the memory.
inline constexpr std::uintmax_t kMaxDataFileBytes = 16u << 20;

/// The whole content of a file the game reads. A missing file, one that is not a regular file (a
/// directory, a FIFO, a device, a symlink loop), one bigger than kMaxDataFileBytes or one that cannot
/// be read is a DataError naming it; nothing but a regular file is ever opened.
std::string ReadDataFile(const std::filesystem::path& file);

} // namespace engine
