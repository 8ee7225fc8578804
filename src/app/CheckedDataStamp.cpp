/*
 * Reduces the data folder, the asset folder and the running executable to one short hash, so a
 * later start can tell whether they differ from what last passed. Fingerprint gathers a text
 * listing through the two list helpers and hashes it; Record saves that hash and Matches compares
 * the saved one with a fresh one. The contents of the files are not read, only names, sizes and
 * times.
 */
#include "app/CheckedDataStamp.h"

#include <functional>
#include <set>
#include <spdlog/spdlog.h>

#include <fmt/format.h>

#include "engine/platform/DataError.h"
#include "engine/platform/RegularFile.h"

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

// The absolute root is listed first, so the same files under another folder give another
// fingerprint.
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

// The hash is padded to 16 hex digits: 255 becomes 00000000000000ff.
std::string CheckedDataStamp::Fingerprint() const {
    std::string listing;
    ListFolder(listing, m_DataDir);
    ListFolder(listing, m_AssetsDir);
    // Listed under a fixed name, so only the binary's size and time count, not its path.
    ListFile(listing, "/proc/self/exe", "executable");
    // The standard hash may differ between builds; a new build changes the listing anyway.
    return fmt::format("{:016x}", std::hash<std::string>{}(listing));
}

bool CheckedDataStamp::Matches() const {
    try {
        const auto recorded = engine::RegularFile::Read(m_File);
        // The newline has to match the one Record appends, or no stamp would ever match.
        return recorded && *recorded == Fingerprint() + "\n";
    } catch (const engine::DataError& error) {
        spdlog::warn("Data check stamp not read ({}); the data is checked", error.what());
        return false;
    }
}

void CheckedDataStamp::Record() const {
    try {
        engine::RegularFile::Replace(m_File, Fingerprint() + "\n");
    } catch (const engine::DataError& error) {
        spdlog::warn("Data check stamp not written ({}); the next start checks again", error.what());
    }
}

} // namespace game
