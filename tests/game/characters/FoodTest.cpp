// Food and drops: stars jump away when eaten, sushi and gold fly out before they can be taken, every
// contact is routed to the right effect, and a dying fish drops sushi (and gold when the player killed it).

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/platform/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterMovement.h"
#include "game/characters/Gold.h"
#include "game/characters/ShuShi.h"
#include "game/gamedata/GameDataTables.h"
#include "game/match/GameManager.h"
#include "game/util/SimplePool.h"
#include "support/ArenaFixture.h"

namespace game {
namespace {

// Drops food near fish that do not swim and checks who is fed, who is paid and what is left in the
// match's item list. Sushi and gold pass through the same steps here: taken from the pool, added
// to the list, then sent flying by Init, and they can be eaten once they have landed. The last
// tests start from a kill and count what the victim leaves behind. Fish are spawned next to the
// food or sent far away, so that contacts happen only where a test wants them.
class FoodTest : public ::testing::Test {
protected:
    // A fish that stays where it is put, so food can land on it.
    Character& StillFish(CharacterType type, const glm::vec3& at) {
        Character& c = arena.Spawn(type, at);
        // Has to follow the spawn, since a fish taken from the pool comes back with its normal
        // speed.
        c.m_CharacterMovement->m_NomalSpeed = 0;
        return c;
    }
    // Picks the listed items that carry a T, such as ShuShi or Gold; entries whose object is gone
    // are skipped.
    template <class T>
    std::vector<T*> Items() {
        std::vector<T*> out;
        for (auto& item : arena.gameManager().m_ItemInmatch)
            if (T* t = item ? item->GetComponent<T>() : nullptr) out.push_back(t);
        return out;
    }
    // Init starts the flight from where the sushi was spawned to the given point. With both points
    // equal it stays in place but still waits out the flight time.
    ShuShi& DropSushi(const glm::vec3& from, const glm::vec3& to) {
        ShuShi* s = SimplePool::Spawn<ShuShi>(engine::Resources::Load("Food/Sushi"), from);
        arena.gameManager().AddItem(&s->gameObject());
        s->Init(to);
        return *s;
    }
    // Unlike sushi, gold is given a value and no target: it picks its own landing point near the
    // start.
    Gold& DropGold(const glm::vec3& at, int value) {
        Gold* g = SimplePool::Spawn<Gold>(engine::Resources::Load("Food/Gold"), at);
        arena.gameManager().AddItem(&g->gameObject());
        g->Init(value);
        return *g;
    }
    // Compares by object, not by kind, so another sushi or coin in the list does not count.
    bool Listed(const engine::Component& item) {
        for (auto& r : arena.gameManager().m_ItemInmatch)
            if (r.Get() == &item.gameObject()) return true;
        return false;
    }

    ArenaFixture arena;
};

TEST_F(FoodTest, AStarFeedsEveryFishTouchingItAndJumpsElsewhereInTheArena) {
    Character& a = StillFish(CharacterType::BOTCHARACTER, {10, 10, 0});
    Character& b = StillFish(CharacterType::BOTCHARACTER, {10.5f, 10, 0});
    // Ten below the maximum leaves room for the full 3 points of a star.
    a.m_CurrentMP = b.m_CurrentMP = 90;
    arena.Step();
    // Lands between the two fish, 0.2 from one and 0.3 from the other, so that one step brings
    // both contacts.
    engine::GameObject* star = SimplePool::Spawn(engine::Resources::Load("Food/Star"), {10.2f, 10, 0});
    arena.Step();
    EXPECT_FLOAT_EQ(a.m_CurrentMP, 93.0f);
    EXPECT_FLOAT_EQ(b.m_CurrentMP, 93.0f);
    EXPECT_TRUE(star->activeSelf()); // never used up
    const glm::vec3 p = star->transform.position();
    const GameManager& gm = arena.gameManager();
    // More than a unit away counts as a jump and rules out a star that was merely nudged.
    EXPECT_GT(glm::length(p - glm::vec3(10.2f, 10, 0)), 1.0f);
    EXPECT_TRUE(p.x >= gm.m_MinX && p.x <= gm.m_MaxX && p.y >= gm.m_MinY && p.y <= gm.m_MaxY && p.z == 0.0f);
}

TEST_F(FoodTest, SushiLandsInSevenTenthsOfASecondAndOnlyThenCanBeEatenOnce) {
    Character& a = StillFish(CharacterType::BOTCHARACTER, {5, 0, 0});
    Character& b = StillFish(CharacterType::BOTCHARACTER, {5.3f, 0, 0});
    ShuShi& sushi = DropSushi({-5, 0, 0}, {5.1f, 0, 0}); // flies over both fish
    arena.StepSeconds(0.65f);
    EXPECT_FALSE(sushi.m_isActive);
    EXPECT_FALSE(sushi.m_HitBox->enabled());
    // The sum is checked because the rule is that one fish gets it, not which one.
    EXPECT_EQ(a.m_Feed + b.m_Feed, 0);
    // 0.65 s and 0.75 s bracket the flight time of 0.7 s.
    arena.StepSeconds(0.1f);
    // Landed: edible, and the first fish to be told eats it; the other finds it gone.
    EXPECT_EQ(a.m_Feed + b.m_Feed, 1);
    EXPECT_FALSE(sushi.gameObject().activeSelf());
    EXPECT_FALSE(Listed(sushi));
    // Extra frames in which the second fish, still in place, must not be fed by a sushi that is
    // gone.
    arena.Step(5);
    EXPECT_EQ(a.m_Feed + b.m_Feed, 1);
}

TEST_F(FoodTest, SushiFeedsTheFishThatTouchesItWhicheverWasMadeFirst) {
    // Contacts are told to the older collider's object first; the eater must be fed either way.
    ShuShi& older = DropSushi({-20, 0, 0}, {-20, 0, 0});
    arena.StepSeconds(0.75f);
    ASSERT_TRUE(older.m_isActive);
    // Spawned after the sushi has landed, so here the food has the older collider; in the test
    // before, the fish had.
    Character& late = StillFish(CharacterType::BOTCHARACTER, {-20, 0, 0});
    arena.Step();
    EXPECT_EQ(late.m_Feed, 1);
    EXPECT_FALSE(older.gameObject().activeSelf());
}

TEST_F(FoodTest, SushiPicturesAreDrawnFromTheSixAtRandom) {
    std::set<std::string> seen;
    // Forty draws from six pictures. Asking for four different ones leaves room for an uneven
    // sequence yet catches a picture that stays the same.
    for (int i = 0; i < 40; ++i) {
        ShuShi& s = DropSushi({0, 0, 0}, {0, 0, 0});
        seen.insert(s.m_SpriteRen->sprite);
        s.Despawn();
    }
    EXPECT_GE(seen.size(), 4u);
    // Comparing as text works because the names differ in a single final digit.
    for (const std::string& name : seen) EXPECT_TRUE(name >= "Sushi_1" && name <= "Sushi_6") << name;
}

TEST_F(FoodTest, GoldBurstsAtMostFourUnitsAndPaysOnlyThePlayer) {
    for (int i = 0; i < 10; ++i) {
        Gold& g = DropGold({0, 0, 0}, 1);
        arena.StepSeconds(0.6f);
        const glm::vec3 p = g.transform().position();
        // The limit holds for each axis, so a coin in the corner may lie up to about 5.7 units
        // from the start.
        EXPECT_TRUE(std::abs(p.x) <= 4.0f && std::abs(p.y) <= 4.0f && p.z == 0.0f);
        EXPECT_TRUE(g.m_isActive);
        g.gameObject().SetActive(false);
    }

    struct Case {
        CharacterType eater;
        int paid;
    };
    for (const Case& c : {Case{CharacterType::PLAYERCHARACTER, 5}, Case{CharacterType::BOTCHARACTER, 0}}) {
        arena.gameManager().m_GoldInGame = 0;
        Gold& g = DropGold({-30, -20, 0}, 5);
        arena.StepSeconds(0.5f);
        EXPECT_FALSE(g.m_HitBox->enabled()) << "not yet landed";
        arena.StepSeconds(0.1f);
        // The landing point is random, so the fish is placed once the gold has come to rest.
        Character& eater = StillFish(c.eater, g.transform().position());
        arena.Step();
        // A bot takes the gold away as well, but the match total stays at 0.
        EXPECT_EQ(arena.gameManager().m_GoldInGame, c.paid);
        EXPECT_FALSE(g.gameObject().activeSelf());
        EXPECT_FALSE(Listed(g));
        // Cleared away, or it would wait where the next case drops its gold.
        SimplePool::Despawn(&eater.gameObject());
    }
}

TEST_F(FoodTest, ADyingFishDropsItsSizeLevelInSushiAndGoldOnlyForThePlayer) {
    struct Case {
        CharacterType killer;
        int sizeLevel;
    };
    // One and six cover a small and a big victim, for both kinds of killer.
    for (const Case& c : {Case{CharacterType::PLAYERCHARACTER, 1}, Case{CharacterType::PLAYERCHARACTER, 6},
                          Case{CharacterType::BOTCHARACTER, 1}, Case{CharacterType::BOTCHARACTER, 6}}) {
        // Emptied so that the counts below come from this kill alone.
        arena.gameManager().m_ItemInmatch.clear();
        Character& killer = arena.Spawn(c.killer, {-40, 20, 0});
        Character& victim =
            arena.Spawn(CharacterType::BOTCHARACTER, {0, 0, 0}, {.level = 7, .star = 2, .sizeLevel = c.sizeLevel});
        victim.m_Shield->SetActive(false);
        // Meals and streak are part of the bonus, so they are set to known values that reappear as
        // 3 and 2 in the expected total.
        victim.m_Feed = 3;
        victim.m_Streak = 2;
        killer.OnKillEnemy(victim);

        const std::vector<ShuShi*> sushi = Items<ShuShi>();
        const std::vector<Gold*> gold = Items<Gold>();
        EXPECT_EQ(static_cast<int>(sushi.size()), c.sizeLevel);
        if (c.killer == CharacterType::BOTCHARACTER) {
            EXPECT_TRUE(gold.empty());
        } else {
            const int count = static_cast<int>(gold.size());
            EXPECT_TRUE(count >= 2 && count <= 4) << count;
            const int total = GameDataTables::GetBonusGoldPerKill(victim.m_FishTier, 7, 2, 3, 2, false);
            // Integer division: a total of 10 in three pieces would give 3 each and drop 1.
            for (const Gold* g : gold) EXPECT_EQ(g->GetGloldValue(), total / count); // the remainder is lost
        }
        arena.StepSeconds(0.8f);
        // After 0.8 s the 0.7 s flight is over, so these are landing points, within 5 units of
        // where the victim died.
        for (const ShuShi* s : sushi) EXPECT_LE(glm::length(s->transform().position()), 5.0f + 1e-4f);
        // Takes the time since the kill to 2.8 s, past the two-second death wait, so the victim is
        // back in the pool before the next case.
        arena.StepSeconds(2.0f);
        SimplePool::Despawn(&killer.gameObject());
    }
}

TEST_F(FoodTest, AKillBonusSplitsIntoEqualPiecesAndTheRemainderIsLost) {
    // A victim whose bonus three does not divide, killed under seeds until some draw three pieces.
    int feed = 0;
    while (GameDataTables::GetBonusGoldPerKill(1, 1, 1, feed, 0, false) % 3 == 0) ++feed;
    const int total = GameDataTables::GetBonusGoldPerKill(1, 1, 1, feed, 0, false);
    Character& player = arena.Spawn(CharacterType::PLAYERCHARACTER, {-40, 20, 0});
    int threes = 0;
    // The number of pieces is drawn at random, so seeds are tried until three kills gave three
    // pieces or twenty seeds are used up.
    for (std::uint32_t seed = 1; seed <= 20 && threes < 3; ++seed) {
        arena.gameManager().m_ItemInmatch.clear();
        Character& victim = arena.Spawn(CharacterType::BOTCHARACTER, {0, 0, 0});
        // The total above was worked out for tier 1, so a victim of another tier would make the
        // comparison meaningless.
        ASSERT_EQ(victim.m_FishTier, 1);
        victim.m_Shield->SetActive(false);
        victim.m_Feed = feed;
        // Seeded after the spawn, so numbers drawn while building the victim do not shift those
        // used by the kill.
        engine::Random::Default().Seed(seed);
        player.OnKillEnemy(victim);
        // The kill raised the player's streak; clearing it gives the next seed the same starting
        // point.
        player.m_Streak = 0;
        // Just over the two-second death wait, so the dead victim has left the arena before the
        // next one is spawned.
        arena.StepSeconds(2.1f);
        const std::vector<Gold*> gold = Items<Gold>();
        if (gold.size() != 3) continue;
        ++threes;
        int sum = 0;
        for (const Gold* g : gold) sum += g->GetGloldValue();
        // A total of 10, for instance, would pay 3 + 3 + 3 = 9, which is 10 - 10 % 3.
        EXPECT_EQ(sum, total - total % 3);
    }
    // Guards against a pass in which no seed gave three pieces and the sum was not checked at all.
    EXPECT_GT(threes, 0);
}

} // namespace
} // namespace game
