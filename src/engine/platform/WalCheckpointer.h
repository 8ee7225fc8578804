#pragma once
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <stop_token>
#include <thread>

namespace engine {

/// Copies an SQLite database's write-ahead log back into the database file on a thread and
/// connection of its own. That copy ends with a file sync and takes 10 ms or more, so the writing
/// connection must not do it itself: a write would stall a frame.
///
/// The copy runs beside the writer and never blocks it (a passive checkpoint). The log starts
/// over at the first write after a copy that caught up with it, so it needs a pause of a few
/// milliseconds between writes; game writes have those.
class WalCheckpointer {
public:
    explicit WalCheckpointer(std::filesystem::path database);
    WalCheckpointer(const WalCheckpointer&) = delete;
    WalCheckpointer& operator=(const WalCheckpointer&) = delete;

    /// Asks for a copy soon and returns at once. Safe from any thread.
    void Request();
    /// Waits for a copy in progress to end; no copy starts while the lock is held.
    std::unique_lock<std::mutex> Pause() { return std::unique_lock(m_CopyMutex); }

private:
    void Run(std::stop_token stop);

    std::filesystem::path m_Database;
    std::mutex m_Mutex;
    std::mutex m_CopyMutex; // held by the background thread while it copies
    std::condition_variable_any m_Wake;
    bool m_Requested = false;
    /// Last member: starts after everything it uses exists, and on destruction is stopped and
    /// joined (after any copy in progress) before anything it uses goes away.
    std::jthread m_Thread;
};

} // namespace engine
