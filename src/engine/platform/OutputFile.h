#pragma once
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

namespace engine {

/// Files the run is asked to write (report, screenshot): checked before the run, so a bad path is said at
/// once, and counted written only when every byte reached the file.
namespace OutputFile {

/// Why a file cannot be written at `path`, or empty when it can (as far as can be told without writing).
std::string WhyNotWritable(const std::filesystem::path& path);

/// Writes `path` through `write`, which returns empty on success or what went wrong. The write counts only
/// once flushed and closed without error; a failed one leaves no partial regular file behind. Returns empty
/// on success, or why the file was not written.
std::string Write(const std::filesystem::path& path, const std::function<std::string(std::FILE*)>& write);

} // namespace OutputFile

} // namespace engine
