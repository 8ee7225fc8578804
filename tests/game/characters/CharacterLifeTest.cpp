// Protection, being hit, dying and being reborn: the spawn shield, god mode, the death wait, the player's
// three lives, and the bot's return to the pool.

#include <gtest/gtest.h>

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/PolygonCollider2D.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterMovement.h"
#include "game/characters/Effect.h"
#include "game/characters/Fish.h"
#include "game/characters/ShuShi.h"
#include "game/match/GameManager.h"
#include "game/screens/UICRevive.h"
#include "game/screens/UI_Game.h"
#include "game/util/SimplePool.h"
#include "game/util/Singleton.h"
#include "game/weapons/Weapon.h"
#include "support/ArenaFixture.h"

namespace game {
namespace {

// Plays out protection, kills, death and rebirth on two live fish, a player and a bot, spawned
// afresh for each test. Both start under the spawn shield, so a test that needs a kill first drops
// the shield or lets it run out, then calls OnKillEnemy on the killer with the victim as argument.
// Time moves when a test steps the arena, so timed rules are sampled shortly before and shortly
// after their deadline. Tests that reuse a pooled fish or effect hold on to the first object, to
// show that nothing from its earlier life remains.
class CharacterLifeTest : public ::testing::Test {
protected:
    // Protection follows the shield object's active state, so switching the object off lets a kill
    // land at once instead of after three seconds.
    static void DropShield(Character& c) { c.m_Shield->SetActive(false); }

    // Must stay declared above the two fish: members are initialised in declaration order and both
    // references are spawned from this arena.
    ArenaFixture arena;
    Character& player = arena.Spawn(CharacterType::PLAYERCHARACTER, {0, 15, 0});
    Character& bot = arena.Spawn(CharacterType::BOTCHARACTER, {20, 0, 0});
};

TEST_F(CharacterLifeTest, SpawnShieldLastsThreeSeconds) {
    EXPECT_TRUE(player.IsProteced());
    EXPECT_TRUE(player.m_Shield->activeSelf());
    arena.StepSeconds(2.95f);
    EXPECT_TRUE(player.IsProteced());
    // 2.95 s and then 3.05 s bracket the three-second limit without depending on the exact frame
    // that ends it.
    arena.StepSeconds(0.1f);
    EXPECT_FALSE(player.IsProteced());
    EXPECT_FALSE(player.m_Shield->activeSelf());
}

TEST_F(CharacterLifeTest, ANewShieldReplacesTheRunningOne) {
    arena.StepSeconds(2.0f);
    player.ActiveShield(3);
    arena.StepSeconds(2.0f); // the first shield would have ended here
    EXPECT_TRUE(player.IsProteced());
    // The renewed shield counts from its own start at 2 s: at 4 s it is 2 s old and still up, at
    // 5.1 s it is 3.1 s old and gone.
    arena.StepSeconds(1.1f);
    EXPECT_FALSE(player.IsProteced());
}

TEST_F(CharacterLifeTest, ShieldAndGodModeProtectFromKills) {
    // The spawn shield has to be over first, or it would block the hits in both cases and hide
    // what the protection under test does.
    arena.StepSeconds(3.1f);
    struct Case {
        const char* what;
        bool shield, godMode;
    };
    for (const Case& c : {Case{"shield", true, false}, Case{"god mode", false, true}}) {
        // The argument reads backwards from what one may expect: Transfiguration(false) hides the
        // fish and turns god mode on, true undoes both.
        c.shield ? player.ActiveShield(3) : player.Transfiguration(false);
        bot.OnKillEnemy(player);
        EXPECT_FALSE(player.m_IsDead) << c.what;
        EXPECT_TRUE(bot.m_Weapon->m_HeadsList.empty()) << c.what;
        EXPECT_EQ(bot.m_Streak, 0) << c.what;
        // Both protections are lifted whichever case ran, so the next case stands on its own and
        // the final hit after the loop finds the player bare.
        DropShield(player);
        player.Transfiguration(true);
    }
    // The same call now kills, which shows that the refusals above came from the protection.
    bot.OnKillEnemy(player);
    EXPECT_TRUE(player.m_IsDead);
}

TEST_F(CharacterLifeTest, TransfigurationHidesTheModelAndRestoresItsFirstScale) {
    engine::Transform& body = *player.m_CharacterModel->transform().GetChild(0);
    const glm::vec3 start = body.localScale();
    player.Transfiguration(false);
    // Hiding is done by scaling the model's first child to zero, so the scale it had must be
    // remembered for the way back.
    EXPECT_EQ(body.localScale(), glm::vec3(0.0f));
    EXPECT_TRUE(player.isGodMode);
    player.Transfiguration(true);
    EXPECT_EQ(body.localScale(), start);
    EXPECT_FALSE(player.isGodMode);
}

TEST_F(CharacterLifeTest, AFishPooledWhileTransfiguredComesBackVisibleAndVulnerable) {
    engine::Transform& body = *bot.m_CharacterModel->transform().GetChild(0);
    const glm::vec3 start = body.localScale();
    bot.Transfiguration(false);
    SimplePool::Despawn(&bot.gameObject());
    Character& again = arena.Spawn(CharacterType::BOTCHARACTER, {20, 0, 0});
    // The pool must hand back the same fish, otherwise the checks below would look at a fresh one
    // and prove nothing about leftovers.
    ASSERT_EQ(&again, &bot);
    ASSERT_EQ(again.m_CharacterModel->transform().GetChild(0), &body); // the same model, back from its pool
    EXPECT_FALSE(again.isGodMode);
    EXPECT_EQ(again.m_CharacterModel->transform().GetChild(0)->localScale(), start);
    // The remembered scale must be the true one. Had it been taken while the model was still at
    // zero, the next Transfiguration(true) would restore an invisible fish.
    EXPECT_EQ(again.m_StartScale, start);
}

TEST_F(CharacterLifeTest, AHitKillsOnceHidesTheFishAndTheKillerCountsIt) {
    // The killer keeps its own spawn shield: it protects the player from hits but does not stop it
    // from killing.
    DropShield(bot);
    int kills = 0;
    player.m_OnKillEnemyCallback = [&] { ++kills; };
    // Taken before the kill so that items already lying in the arena are not counted as drops.
    const std::size_t itemsBefore = arena.gameManager().m_ItemInmatch.size();

    player.OnKillEnemy(bot);
    player.OnKillEnemy(bot); // a second hit on a dead fish is ignored
    // Goes straight to the victim's side of a hit, which must ignore a dead fish as well;
    // otherwise the drops would be doubled.
    bot.OnHit(player);

    EXPECT_TRUE(bot.m_IsDead);
    EXPECT_EQ(bot.transform().localScale(), glm::vec3(0.0f));
    EXPECT_FALSE(bot.m_Weapon->m_IsActive);
    EXPECT_FALSE(bot.m_HitBox->enabled());
    EXPECT_EQ(kills, 1);
    EXPECT_EQ(player.m_Streak, 1);
    EXPECT_EQ(player.m_Weapon->m_HeadsList.size(), 1u);
    // One sushi for size level 1, and two to four pieces of gold because the player killed it.
    const std::size_t dropped = arena.gameManager().m_ItemInmatch.size() - itemsBefore;
    // 1 sushi + 2 gold = 3 at least, 1 sushi + 4 gold = 5 at most.
    EXPECT_GE(dropped, 3u);
    EXPECT_LE(dropped, 5u);
}

TEST_F(CharacterLifeTest, AFishCannotKillItself) {
    // Without this wait the spawn shield alone would explain why the player survives its own hit.
    arena.StepSeconds(3.1f);
    player.OnKillEnemy(player);
    EXPECT_FALSE(player.m_IsDead);
    EXPECT_TRUE(player.m_Weapon->m_HeadsList.empty());
}

TEST_F(CharacterLifeTest, TheSlashShowsWhereTheFishDiedAndExpires) {
    DropShield(bot);
    // Moved away from its spawn point, so the slash has to take the position at death.
    bot.transform().SetPosition({7, -3, 0});
    player.OnKillEnemy(bot);
    Effect* effect = engine::SceneManager::Current().FindObjectOfType<Effect>();
    ASSERT_NE(effect, nullptr);
    engine::GameObject* slash = &effect->gameObject();
    EXPECT_EQ(slash->transform.position(), glm::vec3(7, -3, 0));
    arena.StepSeconds(1.45f);
    EXPECT_TRUE(slash->activeSelf());
    // 1.45 s and 1.55 s bracket a life of one and a half seconds.
    arena.StepSeconds(0.1f);
    EXPECT_FALSE(slash->activeSelf());
    // Taken again from the pool, it lives its full time again.
    arena.gameManager().SpawnSlashFx({0, 0, 0});
    // The pointer still names the first slash, so this also proves that the pool reused that
    // object.
    ASSERT_TRUE(slash->activeSelf());
    arena.StepSeconds(1.45f);
    EXPECT_TRUE(slash->activeSelf());
}

TEST_F(CharacterLifeTest, ADeadBotReturnsToThePoolAfterTwoSeconds) {
    DropShield(bot);
    player.OnKillEnemy(bot);
    const glm::vec3 where = bot.transform().position();
    arena.StepSeconds(1.95f);
    EXPECT_TRUE(bot.gameObject().activeSelf());
    EXPECT_EQ(bot.transform().position(), where); // a dead fish does not swim
    // 1.95 s and 2.05 s bracket the two-second death wait.
    arena.StepSeconds(0.1f);
    EXPECT_FALSE(bot.gameObject().activeSelf());
}

TEST_F(CharacterLifeTest, ThePlayerIsRebornOnceThenOfferedARevivalAndLosesAtTheThirdDeath) {
    // Empty means that the match is still running, which a plain bool could not tell apart from a
    // lost one.
    std::optional<bool> finished;
    arena.gameManager().m_OnMatchFinished = [&](const GameManager::MatchResult& r) { finished = r.isWin; };
    UI_Game& ui = Singleton<UI_Game>::Instance();
    for (int life = 1; life <= 2; ++life) {
        // Needed in both rounds: the first time for the spawn shield, the second for the one
        // raised by the rebirth.
        DropShield(player);
        // Lowered so that the full mana checked after the rebirth must come from the rebirth
        // itself.
        player.m_CurrentMP = 10;
        bot.OnKillEnemy(player);
        ASSERT_TRUE(player.m_IsDead);
        arena.StepSeconds(1.95f);
        EXPECT_TRUE(player.m_IsDead) << life;
        arena.StepSeconds(0.1f);
        if (life == 2) {
            // The last chance: the revive screen waits; its revival (an advertisement watched) gives the life.
            ASSERT_TRUE(ui.IsOpenedUI(UIID::UICRevive));
            EXPECT_TRUE(player.m_IsDead);
            // Runs the screen's revive callback directly, in place of a player pressing its
            // button.
            ui.GetUI<UICRevive>(UIID::UICRevive)->m_ReviveAction(false);
        }
        ASSERT_FALSE(player.m_IsDead) << life;
        // Rebirths left: 2 - 1 = 1 after the first death, 2 - 2 = 0 after the second.
        EXPECT_EQ(player.m_RebornCount, 2 - life);
        EXPECT_TRUE(player.IsProteced()) << "a rebirth is shielded";
        EXPECT_FLOAT_EQ(player.m_CurrentMP, player.m_MaxMP);
        EXPECT_TRUE(player.m_Weapon->m_IsActive);
        EXPECT_TRUE(player.m_HitBox->enabled());
        // Death shrinks the fish to zero, so the rebirth has to give it back its size.
        EXPECT_FLOAT_EQ(player.transform().localScale().x, player.GetTotalSize());
        EXPECT_FALSE(finished.has_value());
    }
    ui.CloseUI(UIID::UICRevive);
    DropShield(player);
    bot.OnKillEnemy(player);
    arena.StepSeconds(2.05f);
    ASSERT_TRUE(finished.has_value());
    EXPECT_FALSE(*finished);
    EXPECT_TRUE(player.m_IsDead);
    EXPECT_TRUE(ui.IsOpenedUI(UIID::UICEndGame)); // no third offer: the match is lost
}

TEST_F(CharacterLifeTest, RebirthBySkillTakesTheTrophiesOffAndRaisesNoShield) {
    DropShield(bot);
    player.OnKillEnemy(bot);
    ASSERT_EQ(player.m_Weapon->m_HeadsList.size(), 1u);
    DropShield(player);
    // The first bot is dead by now, so a third fish deals the blow.
    Character& other = arena.Spawn(CharacterType::BOTCHARACTER, {-20, 0, 0});
    other.OnKillEnemy(player);
    // Called directly, without the two-second wait. The true marks a rebirth by skill, which
    // differs from the ordinary one in the trophies and the shield.
    player.Reborn(true);
    EXPECT_FALSE(player.m_IsDead);
    EXPECT_TRUE(player.m_Weapon->m_HeadsList.empty());
    EXPECT_FLOAT_EQ(player.m_Weapon->m_StarHeadPoint, Weapon::kResetHeadPoint);
    EXPECT_FALSE(player.IsProteced());
}

} // namespace
} // namespace game
