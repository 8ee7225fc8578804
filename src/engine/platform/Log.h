#pragma once
#include <filesystem>

namespace engine {

/// Makes spdlog's default logger write to the console, and also to `file` when one is given,
/// at information level, so every module just calls spdlog::info and friends.
/// Called once at start-up; a file that cannot be opened is reported and left out.
void InitLog(const std::filesystem::path& file = {});

} // namespace engine
