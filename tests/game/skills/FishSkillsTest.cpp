// The fish skills: their four trigger patterns, their effects, the rebirth skill and the skill projectile.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterMovement.h"
#include "game/gamedata/GameData.h"
#include "game/gamedata/GameTypes.h"
#include "game/screens/UI_Game.h"
#include "game/skills/Fish_Bullet.h"
#include "game/skills/Skill_Giant_1.h"
#include "game/skills/Skill_Mana_1.h"
#include "game/skills/Skill_Reborn.h"
#include "game/skills/Skill_Shield_1.h"
#include "game/skills/Skill_Shield_3.h"
#include "game/skills/Skill_Shooting_3.h"
#include "game/skills/Skill_Speed_3.h"
#include "game/util/SimplePool.h"
#include "game/util/Singleton.h"
#include "game/weapons/Weapon.h"
#include "support/ArenaFixture.h"

namespace game {
namespace {

int FishOf(SkillType skill) { return static_cast<int>(skill) + 1; } // fish i carries skill i - 1

// GoogleTest builds this fixture anew for each test, so the arena and the victim counter start
// fresh. Within a test they are shared by the table rows, which is why rows despawn what they
// spawned.
class FishSkillsTest : public ::testing::Test {
protected:
    Character& Fish(SkillType skill, CharacterType type = CharacterType::PLAYERCHARACTER, int star = 1,
                    glm::vec3 at = {0, 0, 0}) {
        Character& c = arena.Spawn(type, at, {.fishID = FishOf(skill), .star = star});
        // Speed is zeroed after the spawn so that the fish stays where it was placed. A skill that
        // multiplies the speed has nothing to work on then, so a test that measures speed sets its
        // own or spawns through the arena directly.
        c.m_CharacterMovement->m_NomalSpeed = 0;
        return c;
    }
    Character& Victim() {
        // The counter spaces victims 6 apart, at x = 40, 46, 52 and so on, away from the fish near
        // the origin. Their start shield is dropped because a protected fish survives OnKillEnemy.
        Character& v = arena.Spawn(CharacterType::BOTCHARACTER, {40.0f + 6.0f * static_cast<float>(m_Victims++), -30, 0});
        v.m_Shield->SetActive(false);
        v.m_CharacterMovement->m_NomalSpeed = 0;
        return v;
    }
    template <class S>
    static S& SkillOf(Character& c) {
        auto* s = dynamic_cast<S*>(c.m_Skills.at(0));
        EXPECT_NE(s, nullptr);
        return *s;
    }
    // Game times (since the call) at which `on` turns true, over `seconds`.
    template <class F>
    std::vector<float> RisingEdges(float seconds, F on) {
        // The state is sampled once before the first step, so an effect already running at the
        // call is no edge until it ends and starts again. An edge is noticed only after the step
        // that caused it, so callers compare times with a tolerance.
        std::vector<float> edges;
        const float start = engine::Time::time;
        bool was = on();
        while (engine::Time::time - start < seconds) {
            arena.Step();
            const bool now = on();
            if (now && !was) edges.push_back(engine::Time::time - start);
            was = now;
        }
        return edges;
    }

    ArenaFixture arena;
    int m_Victims = 0;
};

TEST_F(FishSkillsTest, EveryFishCarriesItsOwnSkillAndABossNone) {
    for (int type = 0; type < 20; ++type) {
        Character& c = Fish(static_cast<SkillType>(type));
        ASSERT_EQ(c.m_Skills.size(), 1u);
        // The skill must hold the very row the game data returns for its type, not merely one with
        // equal values.
        EXPECT_EQ(c.m_Skills[0]->m_SkillConfigDatas, arena.gameData().GetSkillConfigData(type));
        SimplePool::Despawn(&c.gameObject());
    }
    // Reborn is the telling choice for the boss: on a player's fish this skill raises the count
    // from 2 to 3, so a boss that wrongly got it would show here as well as in its skill list.
    Character& boss = arena.Spawn(CharacterType::BOSS, {0, 0, 0}, {.fishID = FishOf(SkillType::Reborn)});
    EXPECT_TRUE(boss.m_Skills.empty());
    EXPECT_EQ(boss.m_RebornCount, 2); // and no life from the rebirth skill
}

TEST_F(FishSkillsTest, StarTwoReadsLevelColumnThree) {
    const SkillConfigDatas& row = *arena.gameData().GetSkillConfigData(static_cast<int>(SkillType::Shield_1));
    for (int star : {1, 2, 3}) {
        Character& c = Fish(SkillType::Shield_1, CharacterType::PLAYERCHARACTER, star);
        // Stars 1, 2 and 3 read indexes 0, 2 and 4 of levelValues, so star 2 lands on the third
        // column. The odd indexes are skipped.
        EXPECT_EQ(SkillOf<Skill_Shield_1>(c).m_ShieldTime, row.levelValues.at(static_cast<std::size_t>(2 * star - 2)));
        SimplePool::Despawn(&c.gameObject());
    }
}

TEST_F(FishSkillsTest, OncePerMatchSkillsActAtTheStartOnly) {
    struct Case {
        const char* what;
        SkillType skill;
    };
    for (const Case& c : {Case{"Shield_2: a longer shield replaces the start shield", SkillType::Shield_2},
                          Case{"Speed_4: lasting speed", SkillType::Speed_4},
                          Case{"Giant_3: lasting size", SkillType::Giant_3},
                          Case{"Mana_3: a larger maximum, mana itself unchanged", SkillType::Mana_3}}) {
        SCOPED_TRACE(c.what);
        // Spawned through the arena and not through Fish(), which would zero the speed that the
        // Speed_4 row has to measure.
        Character& fish = arena.Spawn(CharacterType::PLAYERCHARACTER, {0, 0, 0}, {.fishID = FishOf(c.skill)});
        const float v = arena.gameData().GetSkillConfigData(static_cast<int>(c.skill))->GetValueByLevel(1);
        // The baselines come from the fish's base stats, since the skill has already changed the
        // live values by the time Spawn returns.
        const float speed = fish.m_Movement.moveSpeed, energy = fish.m_Enegy.energy;
        switch (c.skill) {
        case SkillType::Shield_2:
            // The two steps bracket the end of the shield: still up 0.1 s before v, down 0.1 s
            // after it.
            arena.StepSeconds(v - 0.1f);
            EXPECT_TRUE(fish.IsProteced()) << "still shielded after " << v - 0.1f << " s, past the usual 3";
            arena.StepSeconds(0.2f);
            EXPECT_FALSE(fish.IsProteced());
            break;
        case SkillType::Speed_4: EXPECT_FLOAT_EQ(fish.m_CharacterMovement->m_NomalSpeed, speed * (1 + v / 100)); break;
        case SkillType::Giant_3: EXPECT_FLOAT_EQ(fish.m_CurrentBonusSize, v); break;
        case SkillType::Mana_3:
            EXPECT_FLOAT_EQ(fish.m_MaxMP, energy * (1 + v / 100));
            EXPECT_FLOAT_EQ(fish.m_CurrentMP, energy);
            break;
        default: break;
        }
        // An ordinary rebirth cries again, and finds the skill spent.
        const float bonus = fish.m_CurrentBonusSize, maxMP = fish.m_MaxMP, normal = fish.m_CharacterMovement->m_NomalSpeed;
        fish.m_Shield->SetActive(false);
        // The fish is passed as its own attacker, so no second character is needed. The shield has
        // to be off first, or the hit would not kill.
        fish.OnHit(fish);
        arena.StepSeconds(2.1f);
        // Fatal on purpose: a fish still dead would hold the same numbers, and the comparisons
        // below would then say nothing about the rebirth.
        ASSERT_FALSE(fish.m_IsDead);
        EXPECT_EQ(fish.m_CurrentBonusSize, bonus);
        EXPECT_EQ(fish.m_MaxMP, maxMP);
        EXPECT_EQ(fish.m_CharacterMovement->m_NomalSpeed, normal);
        SimplePool::Despawn(&fish.gameObject());
    }
}

// With a target of 3, seven events fire the skill at the third and the sixth and leave 7 - 2 * 3 =
// 1 in the counter. Two rows count kills and two count stars, and onStars picks the event that is
// sent.
TEST_F(FishSkillsTest, CounterWithTargetThreeAfterSevenKillsFiredTwiceAndHoldsOne) {
    struct Case {
        SkillType skill;
        bool onStars;
    };
    for (const Case& c : {Case{SkillType::Shield_1, false}, Case{SkillType::Giant_4, false},
                          Case{SkillType::Giant_2, true}, Case{SkillType::Speed_5, true}}) {
        SCOPED_TRACE(static_cast<int>(c.skill));
        Character& fish = Fish(c.skill);
        auto& counter = dynamic_cast<CounterSkill&>(*fish.m_Skills.at(0));
        counter.m_TargetHead = 3;
        const float v = arena.gameData().GetSkillConfigData(static_cast<int>(c.skill))->GetValueByLevel(1);
        // Fish() left the speed at 0, and a percentage of 0 would hide the boost, so a base of 10
        // is set. With v = 20, for example, two firings would give 10 * 1.2 * 1.2 = 14.4, not 14.
        const float speed = fish.m_CharacterMovement->m_NomalSpeed = 10.0f;
        for (int i = 0; i < 7; ++i) {
            if (c.onStars)
                fish.EatStar();
            else
                fish.OnKillEnemy(Victim());
        }
        EXPECT_EQ(counter.m_CollectHead, 1);
        if (c.skill == SkillType::Giant_4 || c.skill == SkillType::Giant_2) {
            // Size bonuses add up as flat amounts, unlike the speed below, so two firings give
            // exactly twice v.
            EXPECT_FLOAT_EQ(fish.m_CurrentBonusSize, 2 * v);
        }
        if (c.skill == SkillType::Speed_5) { // each step on the speed reached so far
            EXPECT_FLOAT_EQ(fish.m_CharacterMovement->m_NomalSpeed, speed * (1 + v / 100) * (1 + v / 100));
        }
        if (c.skill == SkillType::Shield_1) {
            EXPECT_TRUE(fish.IsProteced());
        }
        SimplePool::Despawn(&fish.gameObject());
    }
}

// The wait starts again only when the effect is over, so the period is the wait plus the effect's
// duration. Both parts shorten the wait by hand to keep the simulated time small.
TEST_F(FishSkillsTest, PeriodicSkillsCountLivingTimeFromTheEndOfTheirEffect) {
    {
        Character& fish = Fish(SkillType::Shield_3);
        auto& s = SkillOf<Skill_Shield_3>(fish);
        s.m_NextActiveTime = 10;
        s.m_ShieldTime = 2;
        arena.StepSeconds(3.1f); // the start shield
        // Recording starts 3.1 s into the fish's life, so that offset is added back below. With a
        // wait of 10 and a shield of 2, the shields come at 10, 22 and 34 s of life. The window
        // closes at 36.1 s, well before a fourth at 46.
        const std::vector<float> shields = RisingEdges(33.0f, [&] { return fish.IsProteced(); });
        ASSERT_EQ(shields.size(), 3u);
        for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(shields[i] + 3.1f, 10.0f + 12.0f * i, 0.1f);
        SimplePool::Despawn(&fish.gameObject());
    }
    {
        Character& fish = Fish(SkillType::Speed_3);
        SkillOf<Skill_Speed_3>(fish).m_NextActiveTime = 5;
        // A wait of 5 s and a period of 8 leave 3 s for the boost itself. The starts fall at 5, 13
        // and 21 s, and the window of 24 ends before the next at 29.
        const std::vector<float> boosts = RisingEdges(24.0f, [&] { return fish.m_CharacterMovement->m_IsSpeedUp; });
        ASSERT_EQ(boosts.size(), 3u);
        for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(boosts[i], 5.0f + 8.0f * i, 0.1f);
    }
}

TEST_F(FishSkillsTest, ManaSkillsNeverPassTheMaximum) {
    struct Case {
        float mana;
        float expected;
    };
    Character& fish = Fish(SkillType::Mana_1);
    SkillOf<Skill_Mana_1>(fish).m_Value = 5;
    fish.m_MaxMP = 100;
    // A star gives 3 itself, then the skill its 5.
    for (const Case& c : {Case{100, 100}, Case{95, 100}, Case{50, 58}}) {
        fish.m_CurrentMP = c.mana;
        fish.EatStar();
        EXPECT_FLOAT_EQ(fish.m_CurrentMP, c.expected) << "from " << c.mana;
    }
}

TEST_F(FishSkillsTest, ShootingThreeFansItsProjectiles) {
    struct Case {
        float v;
        std::vector<float> angles;
    };
    // The expected angles start at 10 * (v - 1) degrees and go down in steps of 20, one projectile
    // for each whole index below v. So 2.5 starts at 15 and still gives three, which makes the fan
    // lopsided, while 1 shoots straight ahead and 0 shoots nothing.
    for (const Case& c : {Case{3, {20, 0, -20}}, Case{2.5f, {15, -5, -25}}, Case{1, {0}}, Case{0, {}}}) {
        Character& fish = Fish(SkillType::Shooting_3);
        SkillOf<Skill_Shooting_3>(fish).m_Value = c.v;
        fish.OnKillEnemy(Victim());
        std::vector<float> angles;
        for (Fish_Bullet* b : engine::SceneManager::Current().FindObjectsOfType<Fish_Bullet>())
            if (b->gameObject().activeInHierarchy() && b->m_Character.Get() == &fish) {
                const glm::vec3 dir = b->transform().right();
                angles.push_back(glm::degrees(std::atan2(dir.y, dir.x)));
            }
        // Sorting through reverse iterators puts the largest angle first, as in the table, so the
        // test does not depend on the order in which the scene returns the projectiles.
        std::sort(angles.rbegin(), angles.rend());
        ASSERT_EQ(angles.size(), c.angles.size()) << "v = " << c.v;
        for (std::size_t i = 0; i < angles.size(); ++i) EXPECT_NEAR(angles[i], c.angles[i], 0.01f);
        for (Fish_Bullet* b : engine::SceneManager::Current().FindObjectsOfType<Fish_Bullet>()) SimplePool::Despawn(&b->gameObject());
        SimplePool::Despawn(&fish.gameObject());
    }
}

TEST_F(FishSkillsTest, GiantOneGrowsOnlyWhileDashing) {
    Character& fish = Fish(SkillType::Giant_1);
    const float v = SkillOf<Skill_Giant_1>(fish).m_UpSizeValue;
    const float base = fish.GetTotalSize();
    fish.Dash(true);
    // Dash only switches the state. The scale is looked at after a step, both when the dash begins
    // and when it ends.
    arena.Step();
    EXPECT_FLOAT_EQ(fish.transform().localScale().x, base * (1 + v / 100));
    fish.Dash(false);
    arena.Step();
    EXPECT_FLOAT_EQ(fish.transform().localScale().x, base);
}

TEST_F(FishSkillsTest, RebornGivesALifeAndASkillRebirthAtTheFirstDeath) {
    Character& fish = Fish(SkillType::Reborn);
    // The usual 2 lives plus the one this skill brings. The two rebirths after the first death
    // take it from 3 to 1.
    EXPECT_EQ(fish.m_RebornCount, 3);
    fish.m_Shield->SetActive(false);
    fish.OnKillEnemy(Victim()); // one trophy to lose
    ASSERT_EQ(fish.m_Weapon->m_HeadsList.size(), 1u);
    Character& killer = Victim();
    killer.OnKillEnemy(fish);
    arena.StepSeconds(2.05f);
    // Reborn by the death handling (a life), then by the skill (another): no trophies, no second shield.
    EXPECT_FALSE(fish.m_IsDead);
    EXPECT_EQ(fish.m_RebornCount, 1);
    EXPECT_TRUE(fish.m_Weapon->m_HeadsList.empty());
    EXPECT_EQ(SkillOf<Skill_Reborn>(fish).m_RebornTime, 0);
    // Spent: the next death is an ordinary one, the last chance, so the revive screen asks and the skill
    // brings no life of its own.
    arena.StepSeconds(3.1f);
    killer.OnKillEnemy(fish);
    arena.StepSeconds(2.05f);
    EXPECT_TRUE(fish.m_IsDead);
    EXPECT_EQ(fish.m_RebornCount, 1);
    EXPECT_TRUE(Singleton<UI_Game>::Instance().IsOpenedUI(UIID::UICRevive));
}

TEST_F(FishSkillsTest, ALateCallNeverTouchesARespawnedBot) {
    Character& bot = Fish(SkillType::Reborn, CharacterType::BOTCHARACTER);
    bot.m_Shield->SetActive(false);
    Character& killer = Victim();
    killer.OnKillEnemy(bot);
    // The roster respawns the bot in the same frame as its last call: same object, a new fish.
    arena.StepSeconds(1.9f);
    SimplePool::Despawn(&bot.gameObject());
    Character& again = arena.Spawn(CharacterType::BOTCHARACTER, {10, 10, 0}, {.fishID = FishOf(SkillType::Reborn)});
    // The pool must hand back the same object. With a different one the pending call could not
    // reach the new fish, and the test would pass without proving anything.
    ASSERT_EQ(&again, &bot);
    again.m_IsDead = true; // as if it had died again meanwhile
    const int lives = again.m_RebornCount;
    // Now 2.2 s have passed since the first death, so the old call has had its moment. Marking the
    // fish dead beforehand gives that call something to revive, so an unwanted rebirth would show
    // in m_IsDead or in the lives.
    arena.StepSeconds(0.3f);
    EXPECT_TRUE(again.m_IsDead);
    EXPECT_EQ(again.m_RebornCount, lives);
}

TEST_F(FishSkillsTest, TheSkillProjectile) {
    enum class Target { Bot, Shielded, Shooter };
    struct Case {
        const char* what;
        Target target;
        bool shooterDead;
        bool kills;
        bool spent;
    };
    for (const Case& c : {Case{"kills a bot", Target::Bot, false, true, true},
                          Case{"spent on a shield", Target::Shielded, false, false, true},
                          Case{"passes its shooter", Target::Shooter, false, false, false},
                          Case{"still kills after its shooter died", Target::Bot, true, true, true}}) {
        SCOPED_TRACE(c.what);
        Character& shooter = Fish(SkillType::Smasher, CharacterType::BOTCHARACTER, 1, {-20, 0, 0});
        shooter.m_Shield->SetActive(false);
        Character* target = &shooter;
        if (c.target != Target::Shooter) {
            target = &arena.Spawn(CharacterType::BOTCHARACTER, {0, 0, 0});
            target->m_CharacterMovement->m_NomalSpeed = 0;
            target->m_Shield->SetActive(c.target == Target::Shielded);
        }
        // The projectile starts 2.5 to the left of its target, close enough for the ten steps
        // below to settle the outcome. In the shooter row the target is the shooter itself.
        auto* bullet = SimplePool::Spawn<Fish_Bullet>(engine::Resources::Load("Skill/Fish_Bullet"),
                                                     target->transform().position() + glm::vec3(-2.5f, 0, 0));
        bullet->Init(shooter);
        // The shooter dies after Init has tied the projectile to it, so this row covers one
        // already in flight. The weapon projectiles behave differently: a dead owner's bolt kills
        // nothing.
        if (c.shooterDead) Victim().OnKillEnemy(shooter);
        arena.Step(10);
        EXPECT_EQ(target->m_IsDead, c.kills && target != &shooter);
        EXPECT_EQ(!bullet->gameObject().activeSelf(), c.spent);
        SimplePool::Despawn(&bullet->gameObject());
        SimplePool::Despawn(&shooter.gameObject());
        if (target != &shooter) SimplePool::Despawn(&target->gameObject());
    }
}

} // namespace
} // namespace game
