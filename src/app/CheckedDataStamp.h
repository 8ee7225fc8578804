#pragma once
#include <filesystem>
#include <string>

namespace game {

/// The full data check takes most of a cold start, yet the game's data and executable rarely change between
/// starts. A stamp in the player's folder records what last passed: every file of the data and asset
/// folders and the executable, by path, size and modification time. A start whose stamp matches skips the
/// check; any edit, added or removed file, or new build runs it again.
class CheckedDataStamp {
public:
    static constexpr const char* kFileName = "data_checked";

    CheckedDataStamp(std::filesystem::path stampFile, std::filesystem::path dataDir, std::filesystem::path assetsDir);

    /// True when the data and executable are what the stamp says passed.
    bool Matches() const;
    /// Records that the data as it is now passed the check. A stamp that cannot be written only means the
    /// next start checks again, so a failure is logged and no more.
    void Record() const;

    /// The fingerprint of the data folders and the executable as they are now.
    std::string Fingerprint() const;

private:
    std::filesystem::path m_File, m_DataDir, m_AssetsDir;
};

} // namespace game
