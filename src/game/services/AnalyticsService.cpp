/*
 * Turns events and user properties into JSON lines and appends them to a log file through a task
 * runner. The calling thread builds the whole line, so its time is that of the call, not of the
 * write, and bad text throws at the caller. Only Append touches the log file and m_Failing, and it
 * runs only in the runner's tasks.
 */
#include "game/services/AnalyticsService.h"

#include <chrono>
#include <ctime>

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

#include "engine/platform/DataError.h"
#include "engine/platform/RegularFile.h"

namespace game::SDK {

namespace {
std::string UtcNow() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    // The remainder is the part within the second: 5123 ms since the epoch gives 123, printed as
    // .123.
    const auto millis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm utc{};
    // Fills the caller's own tm, where plain gmtime would hand out a buffer shared between
    // threads.
    gmtime_r(&seconds, &utc);
    // tm_year counts from 1900 and tm_mon from 0, so 124 and 0 print as 2024-01.
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}Z", utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday,
                       utc.tm_hour, utc.tm_min, utc.tm_sec, millis);
}

std::string Line(const std::string& event, nlohmann::json params) {
    // dump escapes line breaks inside strings, so the added one is the only one and each record
    // stays on one line.
    return nlohmann::json{{"event", event}, {"time", UtcNow()}, {"params", std::move(params)}}.dump() + "\n";
}
} // namespace

AnalyticsService::AnalyticsService(std::filesystem::path folder, std::uintmax_t maxBytes)
    : m_Folder(std::move(folder)), m_MaxBytes(maxBytes), m_Runner(engine::TaskRunner::Create("Analytics")) {}

// The queued tasks hold a bare this, so they must be finished before the members go.
AnalyticsService::~AnalyticsService() { Stop(); }

void AnalyticsService::CheckDependenciesAsync(std::function<void(bool, const std::string&)> done) {
    m_Runner->Post([this, done = std::move(done)] {
        // With an error_code, a failure becomes a status text instead of an exception inside the
        // task.
        std::error_code ec;
        std::filesystem::create_directories(m_Folder, ec);
        std::string status = "available";
        if (ec)
            status = "the folder " + m_Folder.string() + " cannot be made: " + ec.message();
        else if (!std::filesystem::is_directory(m_Folder, ec))
            status = m_Folder.string() + " is not a folder";
        if (done) done(status == "available", status);
    });
}

void AnalyticsService::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
    // Starts as an object so that an event without parameters gets {} rather than null.
    nlohmann::json params = nlohmann::json::object();
    // Visiting the variant keeps the JSON type: numbers stay numbers. If a name occurs twice, the
    // last value wins.
    for (const AnalyticsParameter& p : parameters) std::visit([&](const auto& v) { params[p.name] = v; }, p.value);
    std::string line = Line(name, std::move(params));
    m_Runner->Post([this, line = std::move(line)] { Append(line); });
}

void AnalyticsService::SetUserProperty(const std::string& name, const std::string& value) {
    std::string line = Line("set_user_property", {{name, value}});
    m_Runner->Post([this, line = std::move(line)] { Append(line); });
}

void AnalyticsService::Flush() { m_Runner->Flush(); }

void AnalyticsService::Append(const std::string& line) {
    // Opened for each line: events are few, and a log moved or deleted meanwhile is simply begun again.
    const std::filesystem::path path = file();
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    // With a limit of 1000, a file of 950 takes a line of 50 but is rotated before one of 51. A
    // missing file sets ec and skips this, and an empty one is never rotated, however long the
    // line.
    if (!ec && size > 0 && size + line.size() > m_MaxBytes) {
        std::filesystem::rename(path, m_Folder / kRotatedFileName, ec);
        // The line is still appended below, to the file that could not be renamed.
        if (ec) spdlog::info("Analytics log {} could not be rotated: {}", path.string(), ec.message());
    }
    try {
        engine::RegularFile::Append(path, line);
        // One success re-arms the message, so the next run of failures is reported again.
        m_Failing = false;
    } catch (const engine::DataError& error) {
        if (!m_Failing) spdlog::info("Analytics log cannot be written ({}): events are dropped until it can", error.what());
        m_Failing = true;
    }
}

// Reached from both OnDestroy and the destructor, so its steps must bear being repeated.
void AnalyticsService::Stop() {
    m_Runner->Flush(); // everything asked for is written before the service goes
    m_Runner->Stop();
}

} // namespace game::SDK
