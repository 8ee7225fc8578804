#include "engine/platform/DataFile.h"

#include <array>
#include <fstream>

#include "engine/platform/DataError.h"

namespace engine {

std::string ReadDataFile(const std::filesystem::path& file) {
    const auto fail = [&](const std::string& message) { throw DataError(file.string(), 0, 0, message); };
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(file, error);
    if (status.type() == std::filesystem::file_type::not_found) fail("cannot open the file");
    if (error) fail("cannot open the file: " + error.message());
    if (status.type() != std::filesystem::file_type::regular) fail("not a regular file");

    std::ifstream in(file, std::ios::binary);
    if (!in) fail("cannot open the file");
    std::string text;
    std::array<char, 64 * 1024> buffer;
    while (in.read(buffer.data(), buffer.size()) || in.gcount() > 0) {
        text.append(buffer.data(), static_cast<std::size_t>(in.gcount()));
        if (text.size() > kMaxDataFileBytes)
            fail("too big (more than " + std::to_string(kMaxDataFileBytes >> 20) + " MiB)");
    }
    if (in.bad()) fail("cannot read the file");
    return text;
}

} // namespace engine
