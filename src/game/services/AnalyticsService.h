#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/tasks/TaskRunner.h"
#include "game/util/ServiceSingleton.h"

namespace game::SDK {

/// One parameter of an analytics event.
struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, std::int64_t, double> value;
};

/// The local stand-in for the analytics service: every event becomes one JSON line
/// {"event": name, "time": UTC ISO 8601, "params": {...}} appended to analytics.jsonl in the profile folder
/// (a user property is the line {"event": "set_user_property", ..., "params": {name: value}}). Lines are
/// written by the service's own task runner, so logging never waits for the disk. When the file would pass its
/// size limit it is renamed to analytics.1.jsonl (replacing the older one) and a new file is begun.
/// A failed write drops the event with one log line per run of failures; the game never notices.
class AnalyticsService : public ServiceSingleton<AnalyticsService> {
public:
    static constexpr const char* kFileName = "analytics.jsonl";
    static constexpr const char* kRotatedFileName = "analytics.1.jsonl";
    static constexpr std::uintmax_t kDefaultMaxBytes = 1u << 20;

    explicit AnalyticsService(std::filesystem::path folder, std::uintmax_t maxBytes = kDefaultMaxBytes);
    ~AnalyticsService() override;

    /// Makes sure the folder exists and can be written; `done(available, status)` runs on the service's
    /// task runner.
    void CheckDependenciesAsync(std::function<void(bool available, const std::string& status)> done);
    /// Throws nlohmann::json::exception for a text that is not UTF-8 (as a vendor SDK throws on bad input).
    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters = {});
    void SetUserProperty(const std::string& name, const std::string& value);
    /// Waits until every line queued so far has been written (or dropped).
    void Flush();

    std::filesystem::path file() const { return m_Folder / kFileName; }

protected:
    void OnDestroy() override { Stop(); }

private:
    void Append(const std::string& line);
    void Stop();

    const std::filesystem::path m_Folder;
    const std::uintmax_t m_MaxBytes;
    bool m_Failing = false; // the runner's tasks only
    std::unique_ptr<engine::TaskRunner> m_Runner; // last: made once everything its tasks use exists
};

} // namespace game::SDK
