#include "app/CheckedDataStamp.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <functional>
#include <set>
#include <spdlog/spdlog.h>

#include <fmt/format.h>

#include "engine/platform/OutputFile.h"

namespace game {

namespace fs = std::filesystem;

namespace {

// One line a file: its name, size and modification time.
void ListFile(std::string& listing, const fs::path& file, const std::string& name) {
    std::error_code error;
    const auto size = fs::file_size(file, error);
    const auto time = fs::last_write_time(file, error);
    listing += fmt::format("{}\t{}\t{}\n", name, error ? 0 : size, time.time_since_epoch().count());
}

void ListFolder(std::string& listing, const fs::path& root) {
    std::error_code error;
    listing += fs::absolute(root, error).string() + "\n";
    error.clear();
    std::set<fs::path> files; // sorted, so the order the folder lists them in does not matter
    for (fs::recursive_directory_iterator it(root, error), end; !error && it != end; it.increment(error))
        if (it->is_regular_file(error)) files.insert(it->path());
    for (const fs::path& file : files) ListFile(listing, file, fs::relative(file, root, error).string());
}

} // namespace

CheckedDataStamp::CheckedDataStamp(fs::path stampFile, fs::path dataDir, fs::path assetsDir)
    : m_File(std::move(stampFile)), m_DataDir(std::move(dataDir)), m_AssetsDir(std::move(assetsDir)) {}

std::string CheckedDataStamp::Fingerprint() const {
    std::string listing;
    ListFolder(listing, m_DataDir);
    ListFolder(listing, m_AssetsDir);
    ListFile(listing, "/proc/self/exe", "executable");
    // The standard hash may differ between builds; a new build changes the listing anyway.
    return fmt::format("{:016x}", std::hash<std::string>{}(listing));
}

bool CheckedDataStamp::Matches() const {
    std::ifstream in(m_File);
    std::string recorded;
    return in >> recorded && recorded == Fingerprint();
}

void CheckedDataStamp::Record() const {
    const std::string text = Fingerprint() + "\n";
    const std::string why = engine::OutputFile::Write(m_File, [&text](std::FILE* file) -> std::string {
        return std::fwrite(text.data(), 1, text.size(), file) == text.size() ? "" : std::strerror(errno);
    });
    if (!why.empty())
        spdlog::warn("Data check stamp {} not written ({}); the next start checks again", m_File.string(), why);
}

} // namespace game
