/*
 * Assembles the whole running game in the current scene from one config. Objects go in by
 * dependency: input first, then the long-lived services on one shared object, then the templates,
 * the camera and the match controllers, and the main menu last, when all it may need is in place.
 * The optional parts (autoplay, profile, service layer, desktop notifications) are decided here
 * from the config.
 */
#include "game/match/MainScene.h"

#include <chrono>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/DesktopNotifier.h"
#include "engine/platform/Random.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "game/bots/BotBrain.h"
#include "game/characters/CharacterTemplates.h"
#include "game/gamedata/GameData.h"
#include "game/gamedata/SkinManager.h"
#include "game/match/Aquarium.h"
#include "game/match/ArenaTemplates.h"
#include "game/match/CameraManager.h"
#include "game/match/GameManager.h"
#include "game/match/MatchData.h"
#include "game/match/MatchRunner.h"
#include "game/match/RandomCharacterInfor.h"
#include "game/match/ScreenAutoplay.h"
#include "game/profile/PlayerData.h"
#include "game/screens/ScreenTemplates.h"
#include "game/screens/UI_Game.h"
#include "game/services/Manager.h"
#include "game/services/PushNotificationManager.h"
#include "game/services/ServiceLayer.h"
#include "game/util/EventBus.h"
#include "game/util/HexColor.h"
#include "game/util/Layers.h"
#include "game/util/Singleton.h"

namespace game {

// Adds its objects without looking for existing ones, so a second call in the same scene would
// build a second set.
void BuildMainScene(const MainSceneConfig& config) {
    auto& scenes = engine::SceneManager::Current();

    // The autoplay's taps come first, then the event system, so widgets know this frame's presses before
    // anything reads them.
    if (config.autoplay) scenes.CreateGameObject("ScreenAutoplay").AddComponent<ScreenAutoplay>();
    scenes.CreateGameObject("EventSystem").AddComponent<engine::EventSystem>();
    engine::GameObject& services = scenes.CreateGameObject("Services");
    services.AddComponent<SDK::Manager>(config.preferences);
    services.AddComponent<EventManager>();
    // A different class from the EventManager above, which is the game's own; both sit on the same
    // object.
    services.AddComponent<SDK::EventManager>();
    services.AddComponent<GameData>(config.dataDir, config.preferences);
    services.AddComponent<SkinManager>(config.dataDir);
    // PlayerData takes the store by reference, so it is added only when there is one. Without it
    // PlayerData::Exists() is false, and a match plays the default fish and weapon.
    if (config.preferences) services.AddComponent<PlayerData>(*config.preferences);
    if (!config.profileDir.empty()) {
        SDK::AddServiceLayer(services, {.dataDir = config.dataDir,
                                        .profileDir = config.profileDir,
                                        .adsSettingsFile = config.adsSettingsFile,
                                        .remoteConfigFile = config.remoteConfigFile,
                                        .autoplay = config.autoplay});
        // Needs the profile folder for its schedule file, so it is left out together with the
        // service layer. The notifier is null unless desktop notifications are switched on.
        services.AddComponent<SDK::PushNotificationManager>(
            SDK::NotificationTexts::Load(config.dataDir / "notifications.json"),
            config.profileDir / engine::NotificationScheduler::kFileName,
            config.desktopNotifications ? std::make_unique<engine::DesktopNotifier>("Finblade") : nullptr,
            [] { return std::chrono::system_clock::now(); }, engine::Random::Default());
    }

    Layers::Setup();
    // Registered before the controllers are added, because GameManager and MatchData look their
    // templates up by name in Awake.
    RegisterArenaTemplates();
    RegisterScreenTemplates();
    // The first brain is for the player's fish and is null without autoplay; the second is passed
    // in either case.
    RegisterCharacterTemplates(config.autoplay ? AddBotBrain : nullptr, AddBotBrain);

    engine::GameObject& cameraObject = scenes.CreateGameObject("Main Camera");
    cameraObject.tag = "MainCamera";
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.orthographicSize = CameraManager::ORIGINSIZE;
    auto& cameraManager = cameraObject.AddComponent<CameraManager>();
    // MatchData reaches this manager through Singleton, to follow the player and to test whether a
    // spawn place is out of view.
    cameraManager.m_CameraComponent = &camera;
    auto& aquarium = cameraObject.AddComponent<Aquarium>();
    // Deep water at the bottom of the arena, shallow at the top.
    aquarium.m_BackGroundColor = {{0.0f, HexColor(0x0B1E3F)},
                                  {0.35f, HexColor(0x123B6B)},
                                  {0.75f, HexColor(0x1C6FA8)},
                                  {1.0f, HexColor(0x3FB2D6)}};

    scenes.CreateGameObject("UI_Game").AddComponent<UI_Game>().m_IsDeveloperMode = config.developerMode;
    scenes.CreateGameObject("RandomCharacterInfor").AddComponent<RandomCharacterInfor>();
    scenes.CreateGameObject("GameManager").AddComponent<GameManager>();
    scenes.CreateGameObject("MatchData").AddComponent<MatchData>();
    auto& runner = scenes.CreateGameObject("MatchRunner").AddComponent<MatchRunner>();
    runner.m_MatchesToPlay = config.matches;
    runner.m_RandomLoadout = config.randomLoadout;
    // The game begins on the main menu (a new profile's very first start goes on into a match).
    Singleton<UI_Game>::Instance().OpenUI(UIID::UICMainMenu);
}

} // namespace game
