#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/platform/PreferenceStore.h"
#include "game/ads/AdsManager.h"
#include "game/ads/demo/DemoAdService.h"

namespace game::SDK {

/// A headless engine with the whole service layer built as the game builds it, in a profile folder of its
/// own. `demoSettings` becomes the folder's demo_ads.json (loads take no time unless it says otherwise);
/// `remoteConfig`, when not null, its remote_config.json. The ad card watches and closes ads by itself
/// unless a test takes over. `withProfile` adds the game data and the player's profile on a store in the same
/// folder.
class AdsFixture {
public:
    explicit AdsFixture(nlohmann::json demoSettings = nlohmann::json::object(), nlohmann::json remoteConfig = nullptr,
                        const std::function<void(AdsManager&)>& beforeStart = {}, bool withProfile = false);
    ~AdsFixture();

    const std::filesystem::path& profileDir() const { return m_Dir; }
    AdsManager& ads() { return AdsManager::Instance(); }
    DemoAdService& demo() { return DemoAdService::Instance(); }
    DemoAdCard& card() { return demo().card(); }
    DemoAdNetwork& network(AdsMediationType provider) { return *demo().Network(provider); }

    void Step(int frames = 1);
    /// Steps (giving the service threads a moment each frame) until `done` holds; false after `maxFrames`.
    bool StepUntil(const std::function<bool()>& done, int maxFrames = 3000);
    void StepSeconds(double seconds);
    /// Until the first provider has set the ads up and analytics is ready.
    void WaitForStart();

    /// The analytics log's events, in order (flushed first).
    std::vector<nlohmann::json> Events();
    std::vector<std::string> EventNames();

private:
    std::filesystem::path m_Dir;
    std::unique_ptr<engine::PreferenceStore> m_Store;
    std::unique_ptr<engine::Engine> m_Engine;
};

} // namespace game::SDK
