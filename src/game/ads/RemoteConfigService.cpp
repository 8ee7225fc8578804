/*
 * Serves settings from two maps under one lock: the values last fetched and, behind them, the
 * defaults. A fetch runs on the worker and replaces the fetched map in one step, so a reader on
 * another thread sees the old set or the new one, not a mixture.
 */
#include "game/ads/RemoteConfigService.h"

#include <spdlog/spdlog.h>

#include "engine/platform/Json.h"

namespace game::SDK {

RemoteConfigService::~RemoteConfigService() { Join(); }

void RemoteConfigService::Join() { m_Worker->Flush(); }

void RemoteConfigService::SetDefaults(std::map<std::string, nlohmann::json> defaults) {
    std::lock_guard lock(m_Lock);
    m_Defaults = std::move(defaults);
}

void RemoteConfigService::FetchAndActivateAsync(std::function<void(bool fetched)> done) {
    m_Worker->Post([this, done = std::move(done)] { // one fetch at a time: the runner's order
        std::map<std::string, nlohmann::json> values;
        bool fetched = false;
        try {
            const nlohmann::json root = engine::ReadJsonFile(m_File);
            if (!root.is_object()) throw std::runtime_error("it holds no object of key to value");
            for (const auto& [key, value] : root.items()) values[key] = value;
            fetched = true;
        } catch (const std::exception& e) {
            spdlog::info("Remote config {} not read ({}): the default values are used", m_File.string(), e.what());
        }
        // Only a complete read replaces the map. Keys that the new file no longer holds fall back
        // to their defaults.
        if (fetched) {
            std::lock_guard lock(m_Lock);
            m_Active = std::move(values);
        }
        // Called after the lock is released, so the callback may call GetValue.
        if (done) done(fetched);
    });
}

ConfigValue RemoteConfigService::GetValue(const std::string& key) const {
    std::lock_guard lock(m_Lock);
    // A fetched key wins even when its JSON value is null.
    if (const auto it = m_Active.find(key); it != m_Active.end()) return ConfigValue(it->second);
    if (const auto it = m_Defaults.find(key); it != m_Defaults.end()) return ConfigValue(it->second);
    return {};
}

} // namespace game::SDK
