/*
 * Builds the services in stages, and two independent paths decide how far it goes. Without a
 * preferences file there is no player profile; without a profile folder the build ends before the
 * ads, analytics and notifications. With the folder but no preferences file, the ads run and
 * watched videos count towards no quest.
 */
#include "app/Services.h"

#include <chrono>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/NotificationScheduler.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/Random.h"
#include "game/gamedata/GameData.h"
#include "game/gamedata/SkinManager.h"
#include "game/profile/PlayerData.h"
#include "game/services/Manager.h"
#include "game/services/PushNotificationManager.h"
#include "app/ServiceLayer.h"
#include "game/util/EventBus.h"

namespace game::SDK {

engine::GameObject& AddServices(const ServicesConfig& config) {
    engine::GameObject& services = engine::SceneManager::Current().CreateGameObject("Services");
    auto& manager = services.AddComponent<Manager>(
        config.preferencesFile.empty() ? nullptr : std::make_unique<engine::PreferenceStore>(config.preferencesFile));
    // Borrowed from the manager, and null when no preferences file is configured; GameData
    // receives it either way.
    engine::PreferenceStore* preferences = manager.preferences();
    // Two different types: the game's own bus here, and on the next line the one of this SDK
    // namespace.
    services.AddComponent<game::EventManager>();
    services.AddComponent<EventManager>();
    services.AddComponent<GameData>(config.dataDir, preferences);
    services.AddComponent<SkinManager>(config.dataDir);
    PlayerData* profile = preferences ? &services.AddComponent<PlayerData>(*preferences) : nullptr;
    if (config.profileDir.empty()) return services;
    Callback countWatchedVideo;
    // Holds a plain pointer, so the profile must live as long as the callback can run. Without a
    // profile the callback stays empty.
    if (profile) countWatchedVideo = [profile] { profile->CollectDailyQuest(MissionTargetID::WATCH_VIDEO, 1); };
    AddServiceLayer(services, config, std::move(countWatchedVideo));
    services.AddComponent<PushNotificationManager>(
        NotificationTexts::Load(config.dataDir / "notifications.json"),
        config.profileDir / engine::NotificationScheduler::kFileName,
        config.notifier ? config.notifier() : nullptr,
        [] { return std::chrono::system_clock::now(); }, engine::Random::Default());
    return services;
}

} // namespace game::SDK
