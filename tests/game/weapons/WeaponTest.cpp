// The weapon: who it may kill, the skull trophies it collects, and how it grows.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterMovement.h"
#include "game/util/SimplePool.h"
#include "game/weapons/Weapon.h"
#include "support/ArenaFixture.h"

namespace game {
namespace {

// Puts armed fish into a headless arena and checks whom a weapon kills, what trophies it gains and
// how its size changes. Some tests step the arena so that physics finds the contact; the others
// call the weapon's methods directly, which leaves position and timing out of the result.
// Unshielded prepares a fish that can be hit and does not swim off, and Skull supplies a trophy
// without a kill. The fixture is built anew for each test, so no fish or pool carries over from
// one to the next.
class WeaponTest : public ::testing::Test {
protected:
    // Takes away what would disturb a hit test: a shield would block the kill, and a swimming fish
    // would leave the spot the test chose. The changes are made after Spawn because the shield and
    // the movement belong to the spawned character.
    Character& Unshielded(CharacterType type, const glm::vec3& at) {
        Character& c = arena.Spawn(type, at);
        c.m_Shield->SetActive(false);
        c.m_CharacterMovement->m_NomalSpeed = 0;
        return c;
    }
    const engine::Template* Skull() const { return engine::Resources::Load("Skull_3_2"); }

    ArenaFixture arena;
};

TEST_F(WeaponTest, TheBladeKillsWhatItTouches) {
    Character& attacker = Unshielded(CharacterType::PLAYERCHARACTER, {0, 0, 0});
    Character& victim = Unshielded(CharacterType::BOTCHARACTER, {2.8f, -0.15f, 0}); // just ahead of the blade's tip
    // One frame is enough for physics to report the contact. Nothing here calls the weapon, so
    // this is the test that covers the path from collider to kill.
    arena.Step();
    EXPECT_TRUE(victim.m_IsDead);
    EXPECT_FALSE(attacker.m_IsDead);
    EXPECT_EQ(attacker.m_Weapon->m_HeadsList.size(), 1u);
}

// Each row names an owner, a victim and the expected outcome. The hit is handed straight to the
// weapon and no frame is run, so the rule alone decides.
TEST_F(WeaponTest, HitRule) {
    enum class Victim { Bot, Boss, Player, Shielded, GodMode, Itself };
    struct Case {
        const char* what;
        CharacterType owner;
        Victim victim;
        bool ownerDead;
        bool kills;
    };
    const Case cases[] = {
        {"player kills a bot", CharacterType::PLAYERCHARACTER, Victim::Bot, false, true},
        {"bot kills a bot", CharacterType::BOTCHARACTER, Victim::Bot, false, true},
        {"bot kills the player", CharacterType::BOTCHARACTER, Victim::Player, false, true},
        {"player kills a boss", CharacterType::PLAYERCHARACTER, Victim::Boss, false, true},
        {"a bot cannot kill a boss", CharacterType::BOTCHARACTER, Victim::Boss, false, false},
        {"a boss cannot kill a boss", CharacterType::BOSS, Victim::Boss, false, false},
        {"shield protects", CharacterType::PLAYERCHARACTER, Victim::Shielded, false, false},
        {"god mode protects", CharacterType::PLAYERCHARACTER, Victim::GodMode, false, false},
        {"not its own owner", CharacterType::BOTCHARACTER, Victim::Itself, false, false},
        {"a dead owner's weapon is harmless", CharacterType::BOTCHARACTER, Victim::Bot, true, false},
    };
    for (const Case& c : cases) {
        Character& owner = Unshielded(c.owner, {0, 0, 0});
        // The Itself row keeps this value; the other rows replace it in the switch.
        Character* victim = &owner;
        switch (c.victim) {
        case Victim::Bot:
        case Victim::Shielded:
        case Victim::GodMode:
            victim = &Unshielded(CharacterType::BOTCHARACTER, {3, 0, 0});
            break;
        case Victim::Boss:
            victim = &Unshielded(CharacterType::BOSS, {3, 0, 0});
            break;
        case Victim::Player:
            victim = &Unshielded(CharacterType::PLAYERCHARACTER, {3, 0, 0});
            break;
        case Victim::Itself:
            break;
        }
        // Protection is added after Unshielded has taken the starting shield off, so these two
        // rows differ from the plain bot row in just one thing.
        if (c.victim == Victim::Shielded) victim->ActiveShield(3);
        if (c.victim == Victim::GodMode) victim->Transfiguration(false);
        Character& killer = Unshielded(CharacterType::PLAYERCHARACTER, {-20, 0, 0});
        // The owner dies by a third fish's kill, before its weapon hits. The trophy for that death
        // goes to the killer, so the owner's own list must still be empty below.
        if (c.ownerDead) killer.OnKillEnemy(owner);

        owner.m_Weapon->OnHitCharacter(*victim->m_HitBox);
        // In the Itself row the left side is false whatever m_IsDead says, so there the trophy
        // count on the next line shows that no kill was made.
        EXPECT_EQ(victim->m_IsDead && victim != &owner, c.kills) << c.what;
        EXPECT_EQ(owner.m_Weapon->m_HeadsList.size(), c.kills ? 1u : 0u) << c.what;

        // All go back to the pool so that no fish of this row is left in the arena for the next.
        // In the Itself row owner and victim are the same object and it is despawned twice, which
        // the pool accepts without storing it twice.
        for (Character* ch : {&owner, victim, &killer}) SimplePool::Despawn(&ch->gameObject());
    }
}

TEST_F(WeaponTest, ACollidertWithoutAFishIsIgnored) {
    Character& owner = Unshielded(CharacterType::BOTCHARACTER, {0, 0, 0});
    engine::GameObject* star = SimplePool::Spawn(engine::Resources::Load("Food/Star"), {2, 0, 0});
    // The star has a collider but no character behind it, so the weapon must cope with finding
    // none.
    owner.m_Weapon->OnHitCharacter(*star->GetComponent<engine::Collider2D>());
    EXPECT_TRUE(owner.m_Weapon->m_HeadsList.empty());
}

TEST_F(WeaponTest, TrophiesHangAlongTheWeaponInOrder) {
    Character& owner = Unshielded(CharacterType::BOTCHARACTER, {0, 0, 0});
    Weapon& w = *owner.m_Weapon;
    for (int i = 0; i < 3; ++i) w.CollectHead(Skull());
    ASSERT_EQ(w.m_HeadsList.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        engine::GameObject& head = *w.m_HeadsList[i];
        EXPECT_EQ(head.transform.parent(), &w.transform());
        // Trophies start at 0.35 and are 0.45 apart: 0.35, 0.80 and 1.25. Their sorting orders 5,
        // 6 and 7 draw each one over the one before.
        EXPECT_NEAR(head.transform.localPosition().x, 0.35f + 0.45f * i, 1e-5f);
        EXPECT_FLOAT_EQ(head.transform.localScale().x, 0.65f);
        EXPECT_NEAR(engine::Transform::ToEuler(head.transform.localRotation()).z, 180.0f, 1e-3f);
        EXPECT_EQ(head.GetComponentInChildren<engine::SpriteRenderer>()->sortingOrder, 5 + i);
    }
    // Kept as a plain pointer because ResetLevel empties the list, and the object itself lives on,
    // inactive.
    engine::GameObject* first = w.m_HeadsList[0].Get();

    w.ResetLevel();
    EXPECT_TRUE(w.m_HeadsList.empty());
    EXPECT_EQ(w.m_AccumulatedPoints, 0);
    EXPECT_FALSE(first->activeSelf()); // back in the pool
    w.CollectHead(Skull());
    // After ResetLevel the row starts at 0.55, not at the 0.35 that Init sets, so the two ways of
    // emptying the list are not interchangeable.
    EXPECT_NEAR(w.m_HeadsList[0]->transform.localPosition().x, 0.55f, 1e-5f);

    // A weapon initialised again (taken from the pool) starts bare.
    w.Init(owner, 1, 1);
    EXPECT_TRUE(w.m_HeadsList.empty());
    EXPECT_FLOAT_EQ(w.m_StarHeadPoint, 0.35f);
}

TEST_F(WeaponTest, GrowsFromTheSixthTrophyOn) {
    Character& owner = Unshielded(CharacterType::BOTCHARACTER, {0, 0, 0});
    Weapon& w = *owner.m_Weapon;
    struct Case {
        int trophies;
        float size;
    };
    // The first five trophies add nothing and each later one adds 0.05: six give 1 + 0.05, ten
    // give 1 + 5 * 0.05 = 1.25.
    for (const Case& c : {Case{1, 1.0f}, Case{5, 1.0f}, Case{6, 1.05f}, Case{10, 1.25f}}) {
        // Init must bring the size back to 1 for each row; otherwise the 0.05 gained with six
        // trophies would be added to the result for ten.
        w.Init(owner, 1, 1);
        for (int i = 0; i < c.trophies; ++i) w.CollectHead(Skull());
        EXPECT_NEAR(w.m_CurrentSize, c.size, 1e-5f) << c.trophies;
        EXPECT_NEAR(w.m_WeaponScale->localScale().x, c.size, 1e-5f) << c.trophies;
    }
    w.ResetLevel(); // trophies go, the size stays
    EXPECT_NEAR(w.m_CurrentSize, 1.25f, 1e-5f);
}

TEST_F(WeaponTest, SkillGrowthLastsThreeSecondsFromTheLatestCallAndDoesNotStack) {
    Character& owner = Unshielded(CharacterType::BOTCHARACTER, {0, 0, 0});
    Weapon& w = *owner.m_Weapon;
    w.UpSizeBySkill(20);
    EXPECT_FLOAT_EQ(w.m_WeaponScale->localScale().x, 1.2f);
    arena.StepSeconds(1.0f);
    w.UpSizeBySkill(50); // from the lasting size, not from 1.2
    EXPECT_FLOAT_EQ(w.m_WeaponScale->localScale().x, 1.5f);
    // Now 3.9 s after the first call but 2.9 s after the second. The size still holds, so the
    // second call has replaced the first one's end time; 0.15 s more passes the three seconds.
    arena.StepSeconds(2.9f);
    EXPECT_FLOAT_EQ(w.m_WeaponScale->localScale().x, 1.5f);
    arena.StepSeconds(0.15f);
    EXPECT_FLOAT_EQ(w.m_WeaponScale->localScale().x, 1.0f);

    // Six trophies make the lasting size 1.05, and the seventh below makes it 1.10, dropping the
    // skill's 20 percent.
    for (int i = 0; i < 6; ++i) w.CollectHead(Skull());
    w.UpSizeBySkill(20);
    w.CollectHead(Skull()); // snaps back to the lasting size at once
    EXPECT_NEAR(w.m_WeaponScale->localScale().x, 1.10f, 1e-5f);
    // Waits past the end of the skill call above, to show that its end does not put back the older
    // 1.05.
    arena.StepSeconds(3.05f);
    EXPECT_NEAR(w.m_WeaponScale->localScale().x, 1.10f, 1e-5f);
}

TEST_F(WeaponTest, ShowsThePictureOfItsStarOnly) {
    Character& owner = arena.Spawn(CharacterType::BOTCHARACTER, {0, 0, 0}, {.weaponID = 7, .weaponStar = 2});
    Weapon& w = *owner.m_Weapon;
    ASSERT_EQ(w.m_Level.size(), 3u);
    // Stars count from 1 and pictures from 0, so star 2 shows index 1.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(w.m_Level[i]->activeSelf(), i == 1);
    EXPECT_EQ(w.GetCurrentSprite(), "Weapon_7_Level_2");
    w.UpadateWeapon(4); // no such star: every picture hidden, the last one is still the current one
    for (engine::GameObject* image : w.m_Level) EXPECT_FALSE(image->activeSelf());
    EXPECT_EQ(w.GetCurrentSprite(), "Weapon_7_Level_2");
}

TEST_F(WeaponTest, FollowsItsOwnersLife) {
    Character& player = Unshielded(CharacterType::PLAYERCHARACTER, {0, 15, 0});
    Character& bot = Unshielded(CharacterType::BOTCHARACTER, {20, 0, 0});
    // The kill is made by a direct call with the two far apart, so no blade contact plays a part.
    bot.OnKillEnemy(player);
    EXPECT_FALSE(player.m_Weapon->m_IsActive);
    arena.StepSeconds(2.05f);
    EXPECT_TRUE(player.m_Weapon->m_IsActive);
    EXPECT_EQ(bot.m_Weapon->m_HeadsList.size(), 1u);
    // Compares the start of the name only, since the pool adds a number, as in "Fish (1)".
    EXPECT_EQ(bot.m_Weapon->m_HeadsList[0]->name.rfind("Skull_1_1", 0), 0u); // the victim's skull
}

} // namespace
} // namespace game
