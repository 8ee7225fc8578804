/*
 * Registers the templates, then builds the main scene's objects in code: event system, camera with
 * its background, screens, match controllers and sound. The order matters at the end: the run's
 * tools are added after the controllers and before the main menu opens, since opening it can lead
 * straight into a match. A current SceneManager must already exist.
 */
#include "app/MainScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "game/bots/BotBrain.h"
#include "game/match/Aquarium.h"
#include "game/match/ArenaTemplates.h"
#include "game/match/CameraManager.h"
#include "game/match/GameManager.h"
#include "game/match/MatchData.h"
#include "game/match/RandomCharacterInfor.h"
#include "game/menus/ScreenTemplates.h"
#include "game/screens/UI_Game.h"
#include "game/sound/SoundDirector.h"
#include "game/util/HexColor.h"
#include "game/util/Layers.h"
#include "game/util/Singleton.h"

namespace game {

void RegisterGameTemplates(BrainHook playerBrain) {
    Layers::Setup();
    RegisterArenaTemplates();
    RegisterScreenTemplates();
    // The hook is this function's own copy, so it can be moved on without touching the caller's
    // options, which BuildMainScene holds as const.
    RegisterCharacterTemplates(std::move(playerBrain), AddBotBrain);
}

void BuildMainScene(const MainSceneOptions& options) {
    auto& scenes = engine::SceneManager::Current();
    scenes.CreateGameObject("EventSystem").AddComponent<engine::EventSystem>();
    // Templates come before the objects below, so whatever those instantiate by name is already
    // registered.
    RegisterGameTemplates(options.playerBrain);

    engine::GameObject& cameraObject = scenes.CreateGameObject("Main Camera");
    cameraObject.tag = "MainCamera";
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.orthographicSize = CameraManager::ORIGINSIZE;
    auto& cameraManager = cameraObject.AddComponent<CameraManager>();
    cameraManager.m_CameraComponent = &camera;
    auto& aquarium = cameraObject.AddComponent<Aquarium>();
    // Deep water at the bottom of the arena, shallow at the top.
    aquarium.m_BackGroundColor = {{0.0f, HexColor(0x0B1E3F)},
                                  {0.35f, HexColor(0x123B6B)},
                                  {0.75f, HexColor(0x1C6FA8)},
                                  {1.0f, HexColor(0x3FB2D6)}};

    scenes.CreateGameObject("UI_Game").AddComponent<UI_Game>().m_IsDeveloperMode = options.developerMode;
    scenes.CreateGameObject("RandomCharacterInfor").AddComponent<RandomCharacterInfor>();
    scenes.CreateGameObject("GameManager").AddComponent<GameManager>();
    scenes.CreateGameObject("MatchData").AddComponent<MatchData>();
    scenes.CreateGameObject("SoundDirector").AddComponent<SoundDirector>();
    // Calling an empty std::function would throw std::bad_function_call, so a run without tools
    // skips this step.
    if (options.addTools) options.addTools();
    // The game begins on the main menu (a new profile's very first start goes on into a match).
    Singleton<UI_Game>::Instance().OpenUI(UIID::UICMainMenu);
}

} // namespace game
