#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/tasks/TaskRunner.h"
#include "game/ads/ConfigValue.h"
#include "game/util/ServiceSingleton.h"

namespace game::SDK {

/// The local stand-in for the remote configuration service: its "server" is a JSON file holding one flat
/// object of key to value (the profile folder's remote_config.json, or a file given on the command line).
/// A fetch reads it on the service's own task runner; completions are called there. A missing or
/// broken file leaves the defaults in force, with one log line.
class RemoteConfigService : public ServiceSingleton<RemoteConfigService> {
public:
    static constexpr const char* kFileName = "remote_config.json";

    explicit RemoteConfigService(std::filesystem::path file)
        : m_File(std::move(file)), m_Worker(engine::TaskRunner::Create("Remote config")) {}
    ~RemoteConfigService() override;

    void SetDefaults(std::map<std::string, nlohmann::json> defaults);
    /// Reads the file and makes its values current; `done(true)` when they were read.
    void FetchAndActivateAsync(std::function<void(bool fetched)> done);
    /// The current value: the fetched one, else the default, else an empty value.
    ConfigValue GetValue(const std::string& key) const;

protected:
    void OnDestroy() override { Join(); }

private:
    void Join();

    const std::filesystem::path m_File;
    mutable std::mutex m_Lock;
    std::map<std::string, nlohmann::json> m_Defaults, m_Active;
    std::unique_ptr<engine::TaskRunner> m_Worker; // last: made once everything its tasks use exists
};

} // namespace game::SDK
