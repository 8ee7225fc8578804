#include "engine/platform/WalCheckpointer.h"

#include <spdlog/spdlog.h>
#include <sqlite3.h>

namespace engine {

namespace {
constexpr int kBusyTimeoutMs = 2000;
}

WalCheckpointer::WalCheckpointer(std::filesystem::path database)
    : m_Database(std::move(database)), m_Thread([this](std::stop_token stop) { Run(stop); }) {}

void WalCheckpointer::Request() {
    {
        std::lock_guard lock(m_Mutex);
        m_Requested = true;
    }
    m_Wake.notify_one();
}

void WalCheckpointer::Run(std::stop_token stop) {
    sqlite3* db = nullptr;
    // A connection copies nothing until it has read the database once and so found its log. The
    // writer may hold the database for a moment just then, so wait for it rather than give up.
    if (sqlite3_open_v2(m_Database.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK ||
        sqlite3_busy_timeout(db, kBusyTimeoutMs) != SQLITE_OK ||
        sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr) != SQLITE_OK) {
        spdlog::warn("Preference store {}: background checkpoint unavailable: {}", m_Database.string(),
                     sqlite3_errmsg(db));
        sqlite3_close(db);
        return;
    }
    bool reportedFailure = false;
    while (true) {
        {
            std::unique_lock lock(m_Mutex);
            if (!m_Wake.wait(lock, stop, [this] { return m_Requested; })) break;
            m_Requested = false;
        }
        // What this copy cannot take because the writer went on is taken by the next request.
        int result;
        {
            std::lock_guard copying(m_CopyMutex);
            result = sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        }
        if (result != SQLITE_OK && result != SQLITE_BUSY && !reportedFailure) {
            spdlog::warn("Preference store {}: background checkpoint failed: {}", m_Database.string(),
                         sqlite3_errmsg(db));
            reportedFailure = true;
        }
    }
    sqlite3_close(db);
}

} // namespace engine
