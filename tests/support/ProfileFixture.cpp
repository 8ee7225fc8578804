/*
 * Runs the profile service against a real store file, and can end and repeat that run on the same
 * file to show what was saved. The store outlives each engine, because PlayerData works on it by
 * reference.
 */
#include "support/ProfileFixture.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/Random.h"
#include "game/gamedata/GameData.h"
#include "game/gamedata/SkinManager.h"
#include "game/profile/PlayerData.h"
#include "game/util/EventBus.h"

namespace game {

ProfileFixture::ProfileFixture() : m_Store(std::make_unique<engine::PreferenceStore>(StoreFile())) {}

ProfileFixture::~ProfileFixture() { Stop(); }

PlayerData& ProfileFixture::Start() {
    engine::Random::Default().Seed(1);
    m_Engine = std::make_unique<engine::Engine>(engine::EngineOptions{.headless = true, .fixedDt = 1.0f / 60.0f});
    engine::GameObject& services = m_Engine->scenes().CreateGameObject("Services");
    services.AddComponent<EventManager>();
    services.AddComponent<GameData>(FINBLADE_TEST_DATA_DIR "/data", nullptr);
    services.AddComponent<SkinManager>(FINBLADE_TEST_DATA_DIR "/data");
    // Counting starts before PlayerData is added, so events raised while it loads are included.
    m_ResourceEvents = m_BountyEvents = 0;
    EventManager::StartListening("UpdateResource", [this] { ++m_ResourceEvents; });
    EventManager::StartListening("UpdateBountyQuest", [this] { ++m_BountyEvents; });
    return services.AddComponent<PlayerData>(*m_Store);
}

PlayerData& ProfileFixture::Restart() {
    Stop();
    // Closes the old store before the new one opens; assigning alone would have both open on one
    // file for a moment.
    m_Store.reset();
    m_Store = std::make_unique<engine::PreferenceStore>(StoreFile());
    return Start();
}

void ProfileFixture::Stop() { m_Engine.reset(); }

} // namespace game
