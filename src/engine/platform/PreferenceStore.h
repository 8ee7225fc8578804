#pragma once
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class WalCheckpointer;

/// The player's preferences: integers and strings by key, kept in an SQLite file.
///
/// Every write is committed before it returns, so a crash or a killed process loses nothing
/// already written (the log is synced at checkpoints; a power cut may lose the last writes).
/// A write takes about 10 us and does not wait for checkpoints: those run on a background thread.
/// (Only a stream of writes that never pauses long enough for them makes a write copy the log
/// itself, once per ten thousand writes, so the log cannot grow without bound.)
///
/// A key holds one value; reading it as the other kind, or reading an absent key, gives the
/// caller's default. A store file that is damaged, or the database of another program, is kept aside
/// (next to it, named "<file>.damaged-<local time>") and the store starts empty; a file that cannot be
/// read (permissions) or is no regular file is left in place, and the store lives in memory for this
/// run, as it does when no file can be used at all. Each is logged once; none throws.
///
/// Main thread only.
class PreferenceStore {
public:
    static constexpr std::string_view kFileName = "prefs.sqlite";

    /// Where the store lives: kFileName in UserDataDir(profileDir).
    static std::filesystem::path DefaultFile(const std::filesystem::path& profileDir = {});

    /// Every key and value of the store file `file` as one JSON object (integers as numbers, texts as
    /// strings, other values as their text), read without writing or creating anything: an absent file
    /// gives an empty object. Throws std::runtime_error when the file is not a store that can be read.
    static nlohmann::json Dump(const std::filesystem::path& file);

    /// Opens the store at `file`, creating it and its folder when absent.
    explicit PreferenceStore(const std::filesystem::path& file);
    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    int GetInt(std::string_view key, int defaultValue = 0) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    bool HasKey(std::string_view key) const;
    /// The value when the key holds an integer that fits an int; nullopt when absent or of another kind.
    std::optional<int> FindInt(std::string_view key) const;
    /// The value when the key holds a text; nullopt when absent or of another kind.
    std::optional<std::string> FindString(std::string_view key) const;
    /// The stored value written as text whatever its kind ("" for an absent key), so that a value of the
    /// wrong kind can be kept aside.
    std::string GetAsText(std::string_view key) const;

    /// Writes return true once committed; a failure is logged and returns false.
    bool SetInt(std::string_view key, int value);
    bool SetString(std::string_view key, std::string_view value);
    bool DeleteKey(std::string_view key);
    bool DeleteAll();

    /// Waits until the background checkpoints asked for so far have run: the next write after them starts
    /// the log over.
    void WaitForBackgroundCheckpoints();

    /// From now on reads and writes go to a copy in memory and the file is left as it is (a profile of a newer
    /// version of the game, which this one must not write over). Changes are lost at the end of the run.
    void KeepChangesInMemory();

    /// Copies the whole log into the store file and empties it, waiting for the background
    /// checkpoint if one is running. For calm moments (the app going to the background).
    bool Checkpoint();

private:
    struct Statements;

    /// Opens `name` as the store; on failure tells why and leaves the store unopened.
    std::optional<std::string> Connect(const std::string& name, bool& damaged);
    void Close();
    void OpenInMemory();
    bool Write(sqlite3_stmt* statement, std::string_view key);
    /// The checkpoint itself; the background copier must be paused.
    bool CopyLog();

    sqlite3* m_Db = nullptr;
    std::unique_ptr<Statements> m_Statements;
    std::unique_ptr<WalCheckpointer> m_Checkpointer;
    int m_LogPages = 0; // pages in the log after the last commit, told by SQLite's commit hook
};

} // namespace engine
