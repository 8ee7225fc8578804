/*
 * Checks what a path points to before the JSON reader opens it, turning each refusal into an
 * exception.
 */
#include "game/ads/SettingsFile.h"

#include <stdexcept>

#include "engine/platform/Json.h"

namespace game::SDK {

namespace {
constexpr std::uintmax_t kMaxBytes = 1 << 20;
}

nlohmann::json ReadSettingsFile(const std::filesystem::path& file) {
    std::error_code ec;
    const auto status = std::filesystem::status(file, ec);
    if (ec || !std::filesystem::exists(status)) throw std::runtime_error("no such file");
    // This comes before the size check and the read, since opening a pipe could block. A file of
    // exactly 1,048,576 bytes still passes.
    if (!std::filesystem::is_regular_file(status)) throw std::runtime_error("not a regular file");
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    if (ec || size > kMaxBytes) throw std::runtime_error("larger than 1 MiB");
    return engine::ReadJsonFile(file);
}

} // namespace game::SDK
