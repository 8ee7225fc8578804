#include "app/DevKeys.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/characters/Character.h"
#include "game/match/GameManager.h"
#include "game/match/MatchData.h"
#include "game/menus/ScreenTemplates.h"
#include "game/screens/UICEndGame.h"
#include "game/screens/UI_Game.h"
#include "game/util/Singleton.h"
#include "support/ArenaFixture.h"

namespace game {
namespace {

// The app adds the keys in developer mode only (a player's run has none: see dev_quest_key.sh).
TEST(DevKeysTest, CShowsAWonEndScreenAndXKillsThePlayersFish) {
    ArenaFixture arena;
    RegisterScreenTemplates();
    UI_Game& ui = Singleton<UI_Game>::Instance();
    engine::SceneManager::Current().CreateGameObject("DevKeys").AddComponent<DevKeys>();
    arena.matchData().InitGame(50);
    arena.gameManager().StartGame();
    arena.Step();
    Character* player = arena.matchData().m_PlayerCharacter.Get();
    ASSERT_NE(player, nullptr);
    arena.StepSeconds(4); // past the protection of a fish just spawned
    const int reborns = player->m_RebornCount;

    arena.PressKey(SDL_SCANCODE_X);
    arena.Step();
    arena.ReleaseKey(SDL_SCANCODE_X);
    EXPECT_TRUE(player->m_IsDead || player->m_RebornCount < reborns);

    arena.PressKey(SDL_SCANCODE_C);
    arena.Step();
    arena.ReleaseKey(SDL_SCANCODE_C);
    ASSERT_TRUE(ui.IsOpenedUI(UIID::UICEndGame));
    EXPECT_TRUE(ui.GetUI<UICEndGame>(UIID::UICEndGame)->IsWin);
}

} // namespace
} // namespace game
