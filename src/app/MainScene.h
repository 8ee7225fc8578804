#pragma once
#include <functional>

#include "game/characters/CharacterTemplates.h"

namespace game {

/// What the main scene is built with besides the services, which it finds already running.
struct MainSceneOptions {
    BrainHook playerBrain{};    ///< steers the player's fish instead of the controls (autoplay)
    bool developerMode = false; ///< the screens' developer buttons work
    /// Adds the run's own tools (the match runner, developer keys) once the controllers exist and before
    /// the main menu opens, which on a new profile's first start goes straight into a match.
    std::function<void()> addTools{};
};

/// Every template the game instantiates by name: the arena's, the screens' and the characters'.
void RegisterGameTemplates(BrainHook playerBrain);

/// The main scene in the current scene: the event system, the templates, the camera with the arena
/// background, the screens (opened on the main menu) and the match controllers.
void BuildMainScene(const MainSceneOptions& options);

} // namespace game
