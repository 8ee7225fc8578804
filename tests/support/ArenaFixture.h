#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <SDL_events.h>
#include <glm/glm.hpp>

#include "game/characters/CharacterTemplates.h"
#include "game/characters/CharacterType.h"

namespace engine {
class Engine;
class PreferenceStore;
namespace test {
class TempDir;
}
} // namespace engine

namespace game {

class Character;
class GameData;
class GameManager;
class MatchData;
class SkinManager;
class PlayerData;

/// A headless arena for game tests: the engine (world, physics, tweens, input) with a fixed frame of
/// 1/60 s, the game data and catalogue from the real data files, the physics layers, every character
/// template, a camera with its CameraManager, the screen manager, the bot names, the GameManager and the MatchData,
/// and a seeded random source. No match is running: tests spawn what they need. Pools are forgotten on both ends.
class ArenaFixture {
public:
    static constexpr double kFrame = 1.0 / 60.0;

    /// What a spawned fish is: its looks and strength. A boss uses fishID, level, weaponID and bossSize.
    struct FishSpec {
        std::string name{}; ///< empty: "Fish <n>"
        int fishID = 1, level = 1, star = 1, sizeLevel = 1, weaponID = 1, weaponStar = 1;
        float bossSize = 0.0f;
    };

    explicit ArenaFixture(std::uint32_t seed = 1, BrainHook playerBrain = {}, BrainHook botBrain = {});
    ~ArenaFixture();
    ArenaFixture(const ArenaFixture&) = delete;
    ArenaFixture& operator=(const ArenaFixture&) = delete;

    engine::Engine& engine() { return *m_Engine; }
    GameData& gameData() { return *m_GameData; }
    SkinManager& skins() { return *m_Skins; }
    /// Adds the player's profile, on a fresh store of its own: from then on the match plays from it.
    PlayerData& AddProfile();
    engine::PreferenceStore& profileStore() { return *m_Store; }
    GameManager& gameManager();
    MatchData& matchData();

    /// Runs `frames` whole frames in the engine's order (input, physics, Update, routines, tweens,
    /// LateUpdate, end of frame, flush).
    void Step(int frames = 1);
    /// Runs frames until at least `seconds` of game time have passed since the call.
    void StepSeconds(float seconds);

    /// Takes a character of `type` from the pool at `position` and initialises it as the roster would.
    Character& Spawn(CharacterType type, const glm::vec3& position, FishSpec fish);
    Character& Spawn(CharacterType type, const glm::vec3& position) { return Spawn(type, position, FishSpec{}); }

    /// Key changes seen from the next frame on.
    void PressKey(SDL_Scancode key);
    void ReleaseKey(SDL_Scancode key);
    /// A mouse click at `windowPoint`, down and up within the next frame.
    void Tap(glm::vec2 windowPoint);
    /// Any input event, seen from the next frame on.
    void Send(const SDL_Event& event) { m_PendingInput.push_back(event); }

private:
    std::unique_ptr<engine::test::TempDir> m_ProfileDir;
    std::unique_ptr<engine::PreferenceStore> m_Store;
    std::unique_ptr<engine::Engine> m_Engine;
    GameData* m_GameData = nullptr;
    SkinManager* m_Skins = nullptr;
    std::vector<SDL_Event> m_PendingInput;
    int m_Spawned = 0;
};

} // namespace game
