#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The one way the game opens its own files (the profile folder's, the data it reads): nothing but a
/// regular file is ever opened, and nothing blocks. A FIFO, a device, a folder or a symlink loop under a
/// file's name is refused by name, as is a path that cannot even be examined (a folder without search
/// permission); a missing file is created where the call writes one. Every refusal and failure is a
/// DataError naming the file.
namespace RegularFile {

/// Bigger files are no file of ours; the cap keeps a wrong path from filling the memory.
inline constexpr std::uintmax_t kMaxBytes = 16u << 20;

/// The whole content of `file`; nullopt when there is no such file.
std::optional<std::string> Read(const std::filesystem::path& file);

/// Makes `text` the whole content of `file` in one step: written to "<file>.tmp" beside it and renamed over
/// it, so a crash leaves the old content or the new, never a part.
void Replace(const std::filesystem::path& file, std::string_view text);

/// Adds `text` at the end of `file`, creating it when missing.
void Append(const std::filesystem::path& file, std::string_view text);

/// Why the game may not use `file`: it exists and is not a regular file, or cannot be examined. Empty when
/// it is a regular file or there is none (the caller may create it).
std::string WhyRefused(const std::filesystem::path& file);

} // namespace RegularFile

} // namespace engine
