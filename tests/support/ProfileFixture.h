#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "engine/platform/TempDir.h"

namespace engine {
class Engine;
class PreferenceStore;
} // namespace engine

namespace game {

class PlayerData;

/// A profile on a real preference store in a fresh folder, for profile tests: the preference store is open
/// from construction (so tests can write a stored state first); Start builds a headless engine with the
/// event buses, the game data and catalogue from the real data files, and the PlayerData service, which
/// loads. Restart ends all of it, reopens the store and starts again, as a new run of the game would.
class ProfileFixture {
public:
    ProfileFixture();
    ~ProfileFixture();
    ProfileFixture(const ProfileFixture&) = delete;
    ProfileFixture& operator=(const ProfileFixture&) = delete;

    PlayerData& Start();
    PlayerData& Restart();
    engine::PreferenceStore& store() { return *m_Store; }
    std::filesystem::path StoreFile() const { return m_Dir.Path() / "prefs.sqlite"; }
    /// Times "UpdateResource" was raised since Start.
    int resourceEvents() const { return m_ResourceEvents; }
    /// Times "UpdateBountyQuest" was raised since Start.
    int bountyEvents() const { return m_BountyEvents; }

private:
    void Stop();

    engine::test::TempDir m_Dir;
    std::unique_ptr<engine::PreferenceStore> m_Store;
    std::unique_ptr<engine::Engine> m_Engine;
    int m_ResourceEvents = 0;
    int m_BountyEvents = 0;
};

} // namespace game
