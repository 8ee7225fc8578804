/*
 * Checks whether a file can be written and writes it, both answering with an error text that is
 * empty on success. The check opens nothing, so its answer holds only for that moment.
 */
#include "engine/platform/OutputFile.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace engine::OutputFile {

namespace fs = std::filesystem;

std::string WhyNotWritable(const fs::path& path) {
    if (path.empty()) return "no file name";
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    // A missing file may set ec too, but is no failure here: it goes on to the folder tests.
    if (ec && status.type() != fs::file_type::not_found) return "it cannot be examined: " + ec.message();
    if (fs::is_directory(status)) return "it is a folder";
    if (fs::exists(status)) return access(path.c_str(), W_OK) == 0 ? "" : std::strerror(errno);
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    if (!fs::is_directory(folder, ec)) return "its folder " + folder.string() + " does not exist";
    if (access(folder.c_str(), W_OK | X_OK) != 0) return "its folder " + folder.string() + ": " + std::strerror(errno);
    return "";
}

std::string Write(const fs::path& path, const std::function<std::string(std::FILE*)>& write) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return std::strerror(errno);
    std::string error = write(file);
    errno = 0;
    if (std::fflush(file) != 0 && error.empty()) error = std::strerror(errno);
    if (std::ferror(file) && error.empty()) error = errno ? std::strerror(errno) : "write error";
    // fclose stands first in the test so that the file is closed even after an earlier error.
    if (std::fclose(file) != 0 && error.empty()) error = std::strerror(errno);
    if (!error.empty()) {
        std::error_code ec;
        // Only a regular file is removed, so a device given as the path stays.
        if (fs::is_regular_file(path, ec)) fs::remove(path, ec);
    }
    return error;
}

} // namespace engine::OutputFile
