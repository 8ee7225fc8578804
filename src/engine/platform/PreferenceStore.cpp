#include "engine/platform/PreferenceStore.h"

#include "engine/platform/RegularFile.h"
#include "engine/platform/UserDataDir.h"
#include "engine/platform/WalCheckpointer.h"

#include <spdlog/spdlog.h>
#include <sqlite3.h>

#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <utility>

namespace engine {

namespace {

constexpr int kBusyTimeoutMs = 2000;
/// Log size, in pages, from which the background checkpoint is asked for; SQLite's own threshold.
constexpr int kCheckpointPages = 1000;
/// Log size, in pages (about 40 MiB), from which the writer copies the log itself. Only a stream
/// of writes with no pause for the background checkpoint gets there; one stall per ten thousand
/// writes is better than a log that grows without bound.
constexpr int kMaxLogPages = 10000;

/// Run once the file is known to be ours. Without a size limit the log file keeps the size of its
/// longest burst of writes.
constexpr const char* kSetup = "PRAGMA journal_mode=WAL;"
                               "PRAGMA synchronous=NORMAL;"
                               "PRAGMA journal_size_limit=8388608;";

struct StatementDeleter {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

/// Resets the statement on leaving the scope: a statement left stepped holds a read transaction,
/// which keeps checkpoints from finishing.
class StepScope {
public:
    explicit StepScope(sqlite3_stmt* statement) : m_Statement(statement) {}
    ~StepScope() {
        sqlite3_reset(m_Statement);
        sqlite3_clear_bindings(m_Statement);
    }
    StepScope(const StepScope&) = delete;
    StepScope& operator=(const StepScope&) = delete;

private:
    sqlite3_stmt* m_Statement;
};

void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    // An empty view may have no data pointer, which SQLite would store as NULL.
    sqlite3_bind_text(statement, index, text.empty() ? "" : text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

int OnCommit(void* logPagesOut, sqlite3*, const char*, int logPages) {
    *static_cast<int*>(logPagesOut) = logPages; // acted on by Write once the commit is done
    return SQLITE_OK;
}

/// Faults of the file itself, as opposed to the disk, the folder or another process.
bool IsDamage(int result) {
    const int primary = result & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

std::string LocalTimeStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

/// Renames the store file, and its log and index files when present, to an unused
/// "<file>.damaged-<time>" name beside it. Returns the new name of the store file.
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file, std::string& problem) {
    namespace fs = std::filesystem;
    const std::string base = file.string() + ".damaged-" + LocalTimeStamp();
    fs::path aside = base;
    std::error_code error;
    for (int n = 2; fs::exists(aside, error); ++n) aside = base + "-" + std::to_string(n);
    fs::rename(file, aside, error);
    if (error) {
        problem = error.message();
        return std::nullopt;
    }
    for (const char* suffix : {"-wal", "-shm"}) {
        fs::path companion = file;
        companion += suffix;
        if (!fs::exists(companion, error)) continue;
        fs::path companionAside = aside;
        companionAside += suffix;
        fs::rename(companion, companionAside, error);
        if (error) fs::remove(companion, error); // a stale log must not be replayed into the new store
    }
    return aside;
}

/// Why the store file, or its log or index file, may not be opened: one of them is there and is not a
/// regular file, or cannot be examined. Empty when all are regular files or absent.
std::string WhyNoStoreFile(const std::filesystem::path& file) {
    for (const char* suffix : {"", "-wal", "-shm"}) {
        std::filesystem::path part = file;
        part += suffix;
        if (std::string why = RegularFile::WhyRefused(part); !why.empty())
            return *suffix ? part.filename().string() + ": " + why : why;
    }
    return "";
}

} // namespace

struct PreferenceStore::Statements {
    Statement select;
    Statement upsert;
    Statement remove;
    Statement removeAll;
};

std::filesystem::path PreferenceStore::DefaultFile(const std::filesystem::path& profileDir) {
    return UserDataDir(profileDir) / kFileName;
}

nlohmann::json PreferenceStore::Dump(const std::filesystem::path& file) {
    nlohmann::json all = nlohmann::json::object();
    if (const std::string refused = WhyNoStoreFile(file); !refused.empty())
        throw std::runtime_error(file.string() + ": " + refused);
    std::error_code error;
    if (!std::filesystem::exists(file, error)) return all;
    sqlite3* db = nullptr;
    const auto fail = [&](const std::string& reason) {
        const std::string message = file.string() + ": " + reason;
        sqlite3_close_v2(db); // closes once a prepared statement is finalised
        throw std::runtime_error(message);
    };
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) fail(sqlite3_errmsg(db));
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT key, value FROM prefs", -1, &raw, nullptr) != SQLITE_OK)
        fail(std::string("not a preference store: ") + sqlite3_errmsg(db));
    const Statement select(raw);
    int result = SQLITE_ROW;
    while ((result = sqlite3_step(select.get())) == SQLITE_ROW) {
        const auto text = [&](int column) {
            const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), column));
            return bytes ? std::string(bytes, static_cast<std::size_t>(sqlite3_column_bytes(select.get(), column)))
                         : std::string{};
        };
        const std::string key = text(0);
        switch (sqlite3_column_type(select.get(), 1)) {
        case SQLITE_INTEGER:
            all[key] = sqlite3_column_int64(select.get(), 1);
            break;
        case SQLITE_NULL:
            all[key] = nullptr;
            break;
        default:
            all[key] = text(1);
            break;
        }
    }
    if (result != SQLITE_DONE) fail(sqlite3_errmsg(db));
    sqlite3_close_v2(db); // closes once the statement is finalised
    return all;
}

PreferenceStore::PreferenceStore(const std::filesystem::path& file) {
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);

    // SQLite opens whatever it finds under the name; a FIFO there would hang the start for ever.
    if (const std::string refused = WhyNoStoreFile(file); !refused.empty()) {
        spdlog::error("Preference store {} cannot be used ({}); left as it is, using defaults for this run, "
                      "changes will not be kept",
                      file.string(), refused);
        OpenInMemory();
        return;
    }
    // A file we may not read may hold a good profile: it is left in place, not mistaken for a damaged one.
    if (access(file.c_str(), R_OK) != 0 && errno == EACCES) {
        spdlog::error("Preference store {} cannot be read ({}); left as it is, using defaults for this run, "
                      "changes will not be kept",
                      file.string(), std::strerror(errno));
        OpenInMemory();
        return;
    }

    bool damaged = false;
    std::optional<std::string> failure = Connect(file.string(), damaged);
    if (failure && damaged) {
        std::string problem;
        const auto aside = MoveAside(file, problem);
        if (!aside) {
            spdlog::error("Preference store {} is damaged ({}) and could not be moved aside ({}); "
                          "using defaults for this run, changes will not be kept",
                          file.string(), *failure, problem);
            OpenInMemory();
            return;
        }
        spdlog::error("Preference store {} was damaged ({}); kept it as {} and started from defaults", file.string(),
                      *failure, aside->string());
        failure = Connect(file.string(), damaged);
    }
    if (failure) {
        spdlog::error("Preference store {} cannot be used ({}); using defaults for this run, changes will not be kept",
                      file.string(), *failure);
        OpenInMemory();
        return;
    }
    // Our commit hook replaces SQLite's automatic checkpoint, which would run inside a write.
    m_Checkpointer = std::make_unique<WalCheckpointer>(file);
    sqlite3_wal_hook(m_Db, OnCommit, &m_LogPages);
}

PreferenceStore::~PreferenceStore() {
    if (m_Db != nullptr) sqlite3_wal_hook(m_Db, nullptr, nullptr);
    m_Checkpointer.reset();
    Close(); // the last connection to close folds the log into the file
}

std::optional<std::string> PreferenceStore::Connect(const std::string& name, bool& damaged) {
    damaged = false;
    auto fail = [&](int result, std::string reason) {
        damaged = IsDamage(result);
        Close();
        return std::optional<std::string>{std::move(reason)};
    };
    int result =
        sqlite3_open_v2(name.c_str(), &m_Db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (result != SQLITE_OK) return fail(result, sqlite3_errstr(result));
    // A read-only file cannot take our writes: it is left untouched and this run keeps its changes in memory.
    if (sqlite3_db_readonly(m_Db, "main") == 1) return fail(SQLITE_READONLY, "the file is read-only");
    sqlite3_busy_timeout(m_Db, kBusyTimeoutMs);

    // Checked before anything is written, so a file that is not ours is kept aside exactly as it was.
    std::string check;
    result = sqlite3_exec(
        m_Db, "PRAGMA quick_check(1)",
        [](void* out, int, char** values, char**) {
            *static_cast<std::string*>(out) = values[0] != nullptr ? values[0] : "";
            return 0;
        },
        &check, nullptr);
    if (result != SQLITE_OK) return fail(result, sqlite3_errmsg(m_Db));
    if (check != "ok") return fail(SQLITE_CORRUPT, "integrity check: " + check);
    // Some other program's database is not ours to add a table to: it is kept aside exactly as it was.
    int foreign = 0;
    result = sqlite3_exec(
        m_Db, "SELECT count(*) FROM sqlite_schema WHERE name NOT IN ('prefs', 'sqlite_autoindex_prefs_1')",
        [](void* out, int, char** values, char**) {
            *static_cast<int*>(out) = values[0] != nullptr ? std::atoi(values[0]) : 0;
            return 0;
        },
        &foreign, nullptr);
    if (result != SQLITE_OK) return fail(result, sqlite3_errmsg(m_Db));
    if (foreign > 0) return fail(SQLITE_NOTADB, "the database of another program");
    result = sqlite3_exec(m_Db, "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID",
                          nullptr, nullptr, nullptr);
    if (result != SQLITE_OK) return fail(result, sqlite3_errmsg(m_Db));

    m_Statements = std::make_unique<Statements>();
    const auto prepare = [this](const char* sql, Statement& statement) {
        sqlite3_stmt* raw = nullptr;
        const int prepared = sqlite3_prepare_v3(m_Db, sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
        statement.reset(raw);
        return prepared;
    };
    for (const auto& [sql, statement] :
         {std::pair<const char*, Statement*>{"SELECT value FROM prefs WHERE key = ?1", &m_Statements->select},
          {"INSERT INTO prefs(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value",
           &m_Statements->upsert},
          {"DELETE FROM prefs WHERE key = ?1", &m_Statements->remove},
          {"DELETE FROM prefs", &m_Statements->removeAll}}) {
        if (result = prepare(sql, *statement); result != SQLITE_OK) {
            // A table of another shape is some other program's file, not ours to write into.
            const int cause = (result & 0xff) == SQLITE_ERROR ? SQLITE_NOTADB : result;
            return fail(cause, sqlite3_errmsg(m_Db));
        }
    }
    if (result = sqlite3_exec(m_Db, kSetup, nullptr, nullptr, nullptr); result != SQLITE_OK) {
        return fail(result, sqlite3_errmsg(m_Db));
    }
    return std::nullopt;
}

void PreferenceStore::KeepChangesInMemory() {
    if (!m_Checkpointer) return; // in memory already
    sqlite3_wal_hook(m_Db, nullptr, nullptr);
    m_Checkpointer.reset();
    m_Statements.reset();
    sqlite3* file = std::exchange(m_Db, nullptr);
    OpenInMemory();
    if (m_Db != nullptr) {
        sqlite3_backup* copy = sqlite3_backup_init(m_Db, "main", file, "main");
        if (copy == nullptr || sqlite3_backup_step(copy, -1) != SQLITE_DONE)
            spdlog::error("Preference store: its values could not be copied to memory: {}", sqlite3_errmsg(m_Db));
        sqlite3_backup_finish(copy);
    }
    sqlite3_close(file);
}

void PreferenceStore::Close() {
    m_Statements.reset();
    sqlite3_close(m_Db);
    m_Db = nullptr;
}

void PreferenceStore::OpenInMemory() {
    bool damaged = false;
    if (const auto failure = Connect(":memory:", damaged)) {
        spdlog::error("Preference store: no store in memory either ({}); nothing will be kept", *failure);
    }
}

int PreferenceStore::GetInt(std::string_view key, int defaultValue) const {
    return FindInt(key).value_or(defaultValue);
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    if (auto text = FindString(key)) return std::move(*text);
    return std::string(defaultValue);
}

std::optional<int> PreferenceStore::FindInt(std::string_view key) const {
    if (!m_Statements) return std::nullopt;
    sqlite3_stmt* select = m_Statements->select.get();
    StepScope scope(select);
    BindText(select, 1, key);
    if (sqlite3_step(select) != SQLITE_ROW || sqlite3_column_type(select, 0) != SQLITE_INTEGER) return std::nullopt;
    const sqlite3_int64 value = sqlite3_column_int64(select, 0);
    if (value < INT_MIN || value > INT_MAX) return std::nullopt;
    return static_cast<int>(value);
}

std::optional<std::string> PreferenceStore::FindString(std::string_view key) const {
    if (!m_Statements) return std::nullopt;
    sqlite3_stmt* select = m_Statements->select.get();
    StepScope scope(select);
    BindText(select, 1, key);
    if (sqlite3_step(select) != SQLITE_ROW || sqlite3_column_type(select, 0) != SQLITE_TEXT) return std::nullopt;
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
    return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(select, 0)));
}

std::string PreferenceStore::GetAsText(std::string_view key) const {
    if (!m_Statements) return {};
    sqlite3_stmt* select = m_Statements->select.get();
    StepScope scope(select);
    BindText(select, 1, key);
    if (sqlite3_step(select) != SQLITE_ROW) return {};
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(select, 0))) : std::string{};
}

bool PreferenceStore::HasKey(std::string_view key) const {
    if (!m_Statements) return false;
    sqlite3_stmt* select = m_Statements->select.get();
    StepScope scope(select);
    BindText(select, 1, key);
    return sqlite3_step(select) == SQLITE_ROW;
}

bool PreferenceStore::SetInt(std::string_view key, int value) {
    if (!m_Statements) return false;
    sqlite3_stmt* upsert = m_Statements->upsert.get();
    BindText(upsert, 1, key);
    sqlite3_bind_int64(upsert, 2, value);
    return Write(upsert, key);
}

bool PreferenceStore::SetString(std::string_view key, std::string_view value) {
    if (!m_Statements) return false;
    sqlite3_stmt* upsert = m_Statements->upsert.get();
    BindText(upsert, 1, key);
    BindText(upsert, 2, value);
    return Write(upsert, key);
}

bool PreferenceStore::DeleteKey(std::string_view key) {
    if (!m_Statements) return false;
    sqlite3_stmt* remove = m_Statements->remove.get();
    BindText(remove, 1, key);
    return Write(remove, key);
}

bool PreferenceStore::DeleteAll() {
    if (!m_Statements) return false;
    return Write(m_Statements->removeAll.get(), "(all keys)");
}

bool PreferenceStore::Write(sqlite3_stmt* statement, std::string_view key) {
    {
        StepScope scope(statement);
        if (sqlite3_step(statement) != SQLITE_DONE) {
            spdlog::error("Preference store: writing {} failed: {}", key, sqlite3_errmsg(m_Db));
            return false;
        }
    }
    // Past the cap the writer copies the log itself, waiting for a background copy still running: a
    // copy that gave up on finding that one busy would let the log go on growing.
    if (m_LogPages >= kMaxLogPages) {
        // SQLite refuses a second copier at once, so wait until the background one has finished.
        const auto pause = m_Checkpointer->Pause();
        CopyLog();
    } else if (m_LogPages >= kCheckpointPages)
        m_Checkpointer->Request();
    m_LogPages = 0;
    return true;
}

void PreferenceStore::WaitForBackgroundCheckpoints() {
    if (m_Checkpointer) m_Checkpointer->WaitUntilIdle();
}

bool PreferenceStore::Checkpoint() {
    if (m_Db == nullptr) return false;
    if (!m_Checkpointer) return CopyLog();
    const auto pause = m_Checkpointer->Pause(); // SQLite refuses a second copier at once
    return CopyLog();
}

bool PreferenceStore::CopyLog() {
    return sqlite3_wal_checkpoint_v2(m_Db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr) == SQLITE_OK;
}

} // namespace engine
