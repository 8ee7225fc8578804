#include "engine/platform/WalCheckpointer.h"

#include <spdlog/spdlog.h>
#include <sqlite3.h>

#include "engine/tasks/TaskRunner.h"

namespace engine {

namespace {
constexpr int kBusyTimeoutMs = 2000;
}

WalCheckpointer::WalCheckpointer(std::filesystem::path database)
    : m_Database(std::move(database)), m_Runner(TaskRunner::Create("Store checkpoint")) {}

WalCheckpointer::~WalCheckpointer() {
    m_Runner->Stop();
    sqlite3_close(m_Db);
}

void WalCheckpointer::Request() {
    {
        std::lock_guard lock(m_Mutex);
        if (m_Requested) return; // the copy asked for takes everything written until it runs
        m_Requested = true;
    }
    m_Runner->Post([this] { Copy(); });
}

void WalCheckpointer::WaitUntilIdle() { m_Runner->Flush(); }

bool WalCheckpointer::Connect() {
    if (m_Db) return true;
    if (m_Unavailable) return false;
    // A connection copies nothing until it has read the database once and so found its log. The
    // writer may hold the database for a moment just then, so wait for it rather than give up.
    if (sqlite3_open_v2(m_Database.c_str(), &m_Db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK ||
        sqlite3_busy_timeout(m_Db, kBusyTimeoutMs) != SQLITE_OK ||
        sqlite3_exec(m_Db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr) != SQLITE_OK) {
        spdlog::warn("Preference store {}: background checkpoint unavailable: {}", m_Database.string(),
                     sqlite3_errmsg(m_Db));
        sqlite3_close(m_Db);
        m_Db = nullptr;
        m_Unavailable = true;
        return false;
    }
    return true;
}

void WalCheckpointer::Copy() {
    {
        std::lock_guard lock(m_Mutex);
        m_Requested = false;
    }
    if (!Connect()) return;
    // What this copy cannot take because the writer went on is taken by the next request.
    int result;
    {
        std::lock_guard copying(m_CopyMutex);
        result = sqlite3_wal_checkpoint_v2(m_Db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    }
    if (result != SQLITE_OK && result != SQLITE_BUSY && !m_ReportedFailure) {
        spdlog::warn("Preference store {}: background checkpoint failed: {}", m_Database.string(),
                     sqlite3_errmsg(m_Db));
        m_ReportedFailure = true;
    }
}

} // namespace engine
