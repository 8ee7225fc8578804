// The weapon skills and their projectiles: who they kill, how they move, how long they last.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterMovement.h"
#include "game/characters/Fish.h"
#include "game/util/SimplePool.h"
#include "game/weapons/ElectricBullet.h"
#include "game/weapons/Spike.h"
#include "game/weapons/Weapon.h"
#include "game/weapons/WeaponBullet_7.h"
#include "game/weapons/WeaponBullet_9.h"
#include "game/weapons/WeaponSkill_1.h"
#include "game/weapons/WeaponSkill_3.h"
#include "game/weapons/WeaponSkill_8.h"
#include "game/weapons/WeaponSkill_9.h"
#include "support/ArenaFixture.h"

namespace game {
namespace {

// Players and bots are spawned with zero speed, so the places given in a test hold until it moves
// something itself.
class WeaponSkillsTest : public ::testing::Test {
protected:
    // The player's fish at (0, 0) facing right, with weapon `id` (weapon i carries skill i).
    Character& Player(int weaponID) {
        Character& p = arena.Spawn(CharacterType::PLAYERCHARACTER, {0, 0, 0}, {.weaponID = weaponID});
        p.m_CharacterMovement->m_NomalSpeed = 0;
        return p;
    }
    Character& Bot(glm::vec3 at, bool shielded = false) {
        Character& b = arena.Spawn(CharacterType::BOTCHARACTER, at);
        b.m_CharacterMovement->m_NomalSpeed = 0;
        // Bots get a shield at their spawn. It is dropped unless a test asks for it, since a
        // shielded bot would survive the hits being checked.
        b.m_Shield->SetActive(shielded);
        return b;
    }
    template <class T>
    static std::vector<T*> Live() {
        return engine::SceneManager::Current().FindObjectsOfType<T>();
    }
    template <class S>
    static S& SkillOf(Character& c) {
        // The cast to a reference throws std::bad_cast when the weapon carries another skill, so a
        // wrong weapon id fails at once.
        return dynamic_cast<S&>(*c.m_Weapon->m_Skill);
    }

    ArenaFixture arena;
};

TEST_F(WeaponSkillsTest, OnlyThePlayersWeaponSkillIsInitialised) {
    Character& player = Player(2);
    // Both fish carry the same weapon, which leaves the character type as the only reason for the
    // skill to be initialised or not.
    Character& bot = arena.Spawn(CharacterType::BOTCHARACTER, {30, 30, 0}, {.weaponID = 2});
    EXPECT_TRUE(player.m_Weapon->m_Skill->m_Weapon);
    EXPECT_FALSE(bot.m_Weapon->m_Skill->m_Weapon);
    bot.m_Weapon->UseSkill(); // an uninitialised skill does nothing
    EXPECT_TRUE(Live<ElectricBullet>().empty());
}

TEST_F(WeaponSkillsTest, ABoltFliesOnThroughShieldsAndKillsWhatIsBehind) {
    Character& player = Player(2);
    Character& shielded = Bot({12, -0.1f, 0}, true);
    Character& behind = Bot({20, -0.1f, 0});
    player.UseSkill();
    ASSERT_EQ(Live<ElectricBullet>().size(), 1u);
    // Long enough for the bolt to pass the shielded bot at x = 12 and reach the one at x = 20.
    arena.StepSeconds(1.2f);
    EXPECT_FALSE(shielded.m_IsDead);
    EXPECT_TRUE(behind.m_IsDead);
    EXPECT_EQ(Live<ElectricBullet>().size(), 1u); // a hit never spends it
    // Together with the 1.2 s above this makes 4.2 s, just past the bolt's lifetime.
    arena.StepSeconds(3.0f);
    EXPECT_TRUE(Live<ElectricBullet>().empty()); // 4 seconds of life
}

TEST_F(WeaponSkillsTest, ADeadOwnersProjectilesKillNothing) {
    Character& player = Player(2);
    Character& bot = Bot({20, -0.1f, 0});
    player.m_Shield->SetActive(false);
    // The bolt has to be in the air before its owner dies. The bot stands where the previous
    // test's bolt kills within the same 1.2 s, so its survival is due to the owner's death and not
    // to the distance.
    player.UseSkill();
    Bot({-30, 30, 0}).OnKillEnemy(player);
    arena.StepSeconds(1.2f);
    EXPECT_FALSE(bot.m_IsDead);
}

TEST_F(WeaponSkillsTest, TheBoomerangComesBackToItsMovingWeapon) {
    Character& player = Player(7);
    player.UseSkill();
    ASSERT_EQ(Live<WeaponBullet_7>().size(), 1u);
    WeaponBullet_7& boomerang = *Live<WeaponBullet_7>().front();
    arena.StepSeconds(0.8f); // out and hovering
    player.transform().SetPosition({0, -12, 0}); // the weapon moves away meanwhile
    float nearest = 1e9f;
    // The frame limit turns a boomerang that never returns into a failed check instead of an
    // endless loop. The distance is overwritten on each pass, so it ends as the one seen just
    // before the boomerang's last step, not as a running minimum.
    for (int frame = 0; frame < 300 && boomerang.gameObject().activeSelf(); ++frame) {
        nearest = glm::length(boomerang.transform().position() - player.m_Weapon->m_ShootPoint->position());
        arena.Step();
    }
    EXPECT_FALSE(boomerang.gameObject().activeSelf());
    EXPECT_LT(nearest, 1.0f); // it reached the tip where the tip had gone
}

TEST_F(WeaponSkillsTest, ASecondSpikeRingKeepsTheFirstUntilItEnds) {
    Character& player = Player(6);
    player.UseSkill();
    EXPECT_EQ(Live<Spike>().size(), 6u);
    arena.StepSeconds(1.5f);
    player.UseSkill();
    EXPECT_EQ(Live<Spike>().size(), 12u);
    // The clock stands at 4.3 s. The first ring would have ended at 3, but the second, started at
    // 1.5, lasts until 4.5 and holds the first with it. The next 0.3 s bring 4.6, when all twelve
    // are gone.
    arena.StepSeconds(2.8f); // past the first ring's 3 seconds
    EXPECT_EQ(Live<Spike>().size(), 12u);
    arena.StepSeconds(0.3f);
    EXPECT_TRUE(Live<Spike>().empty());
}

TEST_F(WeaponSkillsTest, TheSpikeRingKillsAroundTheFishAndEndsWithItsLife) {
    Character& player = Player(6);
    Character& behind = Bot({-3.5f, 0.5f, 0}); // behind the fish, out of the blade's reach
    player.UseSkill();
    arena.Step(12);
    EXPECT_TRUE(behind.m_IsDead);
    player.m_Shield->SetActive(false);
    Bot({30, 30, 0}).OnKillEnemy(player); // a reset removes the ring at once
    // No step is run between the kill and this check, so the ring has to go within the kill call
    // itself.
    EXPECT_TRUE(Live<Spike>().empty());
}

TEST_F(WeaponSkillsTest, TransformationProtectsTheFishUntilItsTimeIsUp) {
    Character& player = Player(8);
    // With the start shield off, only the transformation can be what protects the fish.
    player.m_Shield->SetActive(false);
    const float seconds = SkillOf<WeaponSkill_8>(player).m_Time;
    player.UseSkill();
    EXPECT_TRUE(player.IsProteced());
    Character& bot = Bot({30, 30, 0});
    bot.OnKillEnemy(player);
    EXPECT_FALSE(player.m_IsDead);
    arena.StepSeconds(seconds + 0.1f);
    EXPECT_FALSE(player.IsProteced());
    // A model part left at scale zero would keep the fish invisible after the transformation.
    EXPECT_NE(player.m_CharacterModel->transform().GetChild(0)->localScale(), glm::vec3(0.0f));
    bot.OnKillEnemy(player);
    EXPECT_TRUE(player.m_IsDead);
}

TEST_F(WeaponSkillsTest, AMatchEndingMidTransformationLeavesTheNextFishWhole) {
    Character& player = Player(8);
    player.UseSkill();
    SimplePool::Despawn(&player.gameObject());
    Character& next = Player(8);
    ASSERT_EQ(&next, &player);
    // The new fish's own start shield is removed so that IsProteced can only report protection
    // left over from the earlier transformation.
    next.m_Shield->SetActive(false);
    EXPECT_FALSE(next.IsProteced());
    EXPECT_EQ(SkillOf<WeaponSkill_8>(next).m_Object.Get(), nullptr);
}

TEST_F(WeaponSkillsTest, TheMagnetEatsAStarAndPutsItElsewhere) {
    Character& player = Player(4);
    int eaten = 0;
    player.m_OnEatFoodCallback = [&] { ++eaten; };
    player.UseSkill();
    const glm::vec3 tip = player.m_Weapon->m_ShootPoint->position();
    // The star appears 5 away from the tip, at an offset of (4, 3), and has to be drawn in and
    // eaten within 0.3 s.
    engine::GameObject* star = SimplePool::Spawn(engine::Resources::Load("Food/Star"), tip + glm::vec3(4, 3, 0));
    arena.StepSeconds(0.3f);
    EXPECT_EQ(eaten, 1);
    EXPECT_GT(glm::length(star->transform.position() - tip), 1.5f); // jumped to a random place
}

TEST_F(WeaponSkillsTest, LaserKillsTheFirstFishAlongTheWeaponForTwoTrophies) {
    Character& player = Player(3);
    // The length is asked of the skill, so the third bot stays 10 beyond it whatever the
    // configured reach is. The near and far bots share one line, and only the first of them may
    // die.
    const float reach = SkillOf<WeaponSkill_3>(player).RayLength();
    Character& near = Bot({8, -0.2f, 0});
    Character& far = Bot({14, -0.2f, 0});
    Character& beyond = Bot({reach + 10, -0.2f, 0});
    player.UseSkill();
    EXPECT_TRUE(near.m_IsDead);
    EXPECT_FALSE(far.m_IsDead);
    EXPECT_FALSE(beyond.m_IsDead);
    EXPECT_EQ(player.m_Weapon->m_HeadsList.size(), 2u);
    EXPECT_EQ(player.m_Weapon->m_AccumulatedPoints, 3);
}

TEST_F(WeaponSkillsTest, FanAndGrowthFollowTheirLevelValue) {
    struct Case {
        float v;
        std::size_t blades;
    };
    for (const Case& c : {Case{3, 3}, Case{1, 1}, Case{0, 0}}) {
        Character& player = Player(9);
        // The level value is replaced after the spawn and before the use, so the skill must read
        // it when it fires.
        SkillOf<WeaponSkill_9>(player).m_BulletCount = c.v;
        player.UseSkill();
        const auto blades = Live<WeaponBullet_9>();
        EXPECT_EQ(blades.size(), c.blades) << "v = " << c.v;
        if (c.blades == 1) {
            EXPECT_NEAR(blades[0]->transform().right().x, 1.0f, 1e-5f);
        }
        // The blades are removed before the next row, which would otherwise count them along with
        // its own.
        for (WeaponBullet_9* b : blades) b->DesSpawn();
        SimplePool::Despawn(&player.gameObject());
    }
    Character& player = Player(1);
    SkillOf<WeaponSkill_1>(player).m_ValueByLevel = 25;
    player.UseSkill();
    EXPECT_FLOAT_EQ(player.m_Weapon->m_WeaponScale->localScale().x, 2.0f);
    arena.StepSeconds(3.1f);
    EXPECT_FLOAT_EQ(player.m_Weapon->m_WeaponScale->localScale().x, 1.0f);
}

} // namespace
} // namespace game
