#include "app/CheckedDataStamp.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <set>
#include <spdlog/spdlog.h>

#include <fmt/format.h>

#include "engine/platform/OutputFile.h"

namespace game {

namespace fs = std::filesystem;

namespace {

// FNV-1a, 64 bits: a stable digest of the listing (std::hash may differ between builds).
void Mix(std::uint64_t& hash, const std::string& text) {
    for (unsigned char c : text) hash = (hash ^ c) * 0x100000001b3ULL;
    hash = (hash ^ 0xff) * 0x100000001b3ULL; // ends the field, so "ab","c" differs from "a","bc"
}

void MixFile(std::uint64_t& hash, const fs::path& file, const std::string& name) {
    std::error_code error;
    const auto size = fs::file_size(file, error);
    const auto time = fs::last_write_time(file, error);
    Mix(hash, fmt::format("{} {} {}", name, error ? 0 : size, time.time_since_epoch().count()));
}

void MixFolder(std::uint64_t& hash, const fs::path& root) {
    std::set<fs::path> files; // sorted, so the order the folder lists them in does not matter
    std::error_code error;
    for (fs::recursive_directory_iterator it(root, error), end; !error && it != end; it.increment(error))
        if (it->is_regular_file(error)) files.insert(it->path());
    for (const fs::path& file : files) MixFile(hash, file, fs::relative(file, root, error).string());
}

} // namespace

CheckedDataStamp::CheckedDataStamp(fs::path stampFile, fs::path dataDir, fs::path assetsDir)
    : m_File(std::move(stampFile)), m_DataDir(std::move(dataDir)), m_AssetsDir(std::move(assetsDir)) {}

std::string CheckedDataStamp::Fingerprint() const {
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    std::error_code error;
    Mix(hash, fs::absolute(m_DataDir, error).string());
    MixFolder(hash, m_DataDir);
    Mix(hash, fs::absolute(m_AssetsDir, error).string());
    MixFolder(hash, m_AssetsDir);
    MixFile(hash, "/proc/self/exe", "executable");
    return fmt::format("{:016x}", hash);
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
