#pragma once
#include <filesystem>
#include <memory>
#include <mutex>

struct sqlite3;

namespace engine {

class TaskRunner;

/// Copies an SQLite database's write-ahead log back into the database file through a task runner and a
/// connection of its own. That copy ends with a file sync and takes 10 ms or more, so the writing
/// connection must not do it itself: a write would stall a frame.
///
/// The copy runs beside the writer and never blocks it (a passive checkpoint). The log starts
/// over at the first write after a copy that caught up with it, so it needs a pause of a few
/// milliseconds between writes; game writes have those.
class WalCheckpointer {
public:
    explicit WalCheckpointer(std::filesystem::path database);
    ~WalCheckpointer();
    WalCheckpointer(const WalCheckpointer&) = delete;
    WalCheckpointer& operator=(const WalCheckpointer&) = delete;

    /// Asks for a copy soon and returns at once. Safe from any thread.
    void Request();
    /// Returns once every copy asked for so far has run.
    void WaitUntilIdle();
    /// Waits for a copy in progress to end; no copy starts while the lock is held.
    std::unique_lock<std::mutex> Pause() { return std::unique_lock(m_CopyMutex); }

private:
    void Copy();
    bool Connect();

    std::filesystem::path m_Database;
    std::mutex m_Mutex;
    std::mutex m_CopyMutex; // held by the task while it copies
    bool m_Requested = false;
    sqlite3* m_Db = nullptr; // the task's
    bool m_Unavailable = false, m_ReportedFailure = false;
    /// Last member: made after everything its tasks use, and stopped (after a copy in progress) first.
    std::unique_ptr<TaskRunner> m_Runner;
};

} // namespace engine
