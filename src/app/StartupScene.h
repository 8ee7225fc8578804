#pragma once
#include "app/Services.h"

namespace game {

namespace SDK {
class FirstScene;
}

/// The name the main scene is registered under.
inline constexpr const char* kMainScene = "Main";

/// How this run plays, besides what the player does: the developer harnesses.
struct RunOptions {
    bool autoplay = false;      ///< the game plays itself: the bot brain steers, taps press the screens' buttons
    bool randomLoadout = false; ///< with autoplay: every match the player's fish and weapon are drawn at random
    int matches = 0;            ///< matches to play before the run may end; 0 = for ever
    bool developerMode = false; ///< the developer keys and the screens' developer buttons work
};

/// The main scene with the run's tools (the match runner, autoplay, developer keys) in the current scene.
void BuildPlayScene(const RunOptions& run);

/// Builds the start-up scene in the current world: the long-lived services (kept across scene loads), the
/// main scene registered by name, and the loading screen that loads it. `skipIntro` takes the loading
/// screen's deliberate waits out (tests and autoplay); everything else runs the same. Returns the loading
/// screen, which stays (inactive) for the rest of the run.
SDK::FirstScene& BuildStartupScene(const SDK::ServicesConfig& services, const RunOptions& run, bool skipIntro);

} // namespace game
