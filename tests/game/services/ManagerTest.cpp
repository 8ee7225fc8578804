/*
 * Checks that sending the app to the background empties the preference store's write-ahead log
 * while its values stay readable.
 */
#include "game/services/Manager.h"

#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/TempDir.h"

namespace game::SDK {
namespace {

TEST(ManagerTest, GoingToTheBackgroundLeavesTheStoreLogEmpty) {
    engine::test::TempDir dir;
    const auto file = dir.Path() / "prefs.sqlite";
    engine::Engine engine(engine::EngineOptions{.headless = true});
    engine::PreferenceStore& store = *engine.scenes()
                                          .CreateGameObject("Services")
                                          .AddComponent<Manager>(std::make_unique<engine::PreferenceStore>(file))
                                          .preferences();
    engine.Frame();
    for (int i = 0; i < 50; ++i) ASSERT_TRUE(store.SetInt("key_" + std::to_string(i), i));
    auto log = file;
    log += "-wal";
    // Without data in the log at this point, the zero size below would prove nothing.
    ASSERT_GT(std::filesystem::file_size(log), 0u);

    SDL_Event away{};
    away.type = SDL_APP_DIDENTERBACKGROUND;
    engine.input().HandleEvent(away);
    engine.Frame();
    // The size query throws for a missing file, so the log must be cut to zero length, not
    // deleted.
    EXPECT_EQ(std::filesystem::file_size(log), 0u);
    EXPECT_EQ(store.GetInt("key_49"), 49);
}

} // namespace
} // namespace game::SDK
