/*
 * Start-up goes in two steps: the services and the loading screen are made at once, while the main
 * scene is only registered as a function that runs when the scene is loaded by name. The run's
 * options travel with that function and decide which tools the main scene gets.
 */
#include "app/StartupScene.h"

#include "app/DevKeys.h"
#include "app/FirstScene.h"
#include "app/MainScene.h"
#include "app/MatchRunner.h"
#include "app/ScreenAutoplay.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/bots/BotBrain.h"
#include "game/util/FPSMonitor.h"

namespace game {

void BuildPlayScene(const RunOptions& run) {
    auto& scenes = engine::SceneManager::Current();
    // The autoplay's taps come before the event system, so widgets see them in the frame they are made.
    if (run.autoplay) scenes.CreateGameObject("ScreenAutoplay").AddComponent<ScreenAutoplay>();
    BuildMainScene({.playerBrain = run.autoplay ? AddBotBrain : BrainHook{},
                    .developerMode = run.developerMode,
                    .addTools = [&run, &scenes] {
                        // Captures the options by reference, so this hook must run while the
                        // caller's options still exist.
                        auto& runner = scenes.CreateGameObject("MatchRunner").AddComponent<MatchRunner>();
                        runner.m_MatchesToPlay = run.matches;
                        runner.m_RandomLoadout = run.randomLoadout;
                        // Called once the runner has its options, and in every run, before the
                        // developer tools are considered.
                        runner.DrawLoadout();
                        if (!run.developerMode) return;
                        scenes.CreateGameObject("DevKeys").AddComponent<DevKeys>();
                        scenes.CreateGameObject("FPSMonitor").AddComponent<FPSMonitor>();
                    }});
}

SDK::FirstScene& BuildStartupScene(const SDK::ServicesConfig& services, const RunOptions& run, bool skipIntro) {
    auto& scenes = engine::SceneManager::Current();
    SDK::AddServices(services);
    // Copies the options, since the scene is built after this function has returned and the
    // caller's may be gone.
    scenes.RegisterScene(kMainScene, [run](engine::Scene&) { BuildPlayScene(run); });
    SDK::FirstScene& first = SDK::FirstScene::Build(scenes.CreateGameObject("FirstScene"), kMainScene);
    if (skipIntro) first.m_StartDelay = first.m_BarSeconds = 0.0;
    return first;
}

} // namespace game
