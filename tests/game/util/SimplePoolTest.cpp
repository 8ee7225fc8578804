#include <gtest/gtest.h>

#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "game/util/MiniPool.h"
#include "game/util/SimplePool.h"

using namespace engine;
using game::SimplePool;

namespace {

class SimplePoolTest : public ::testing::Test {
protected:
    void TearDown() override {
        SimplePool::Clear();
        Resources::Clear();
    }
    SceneManager scenes;
    const Template* fish = Resources::Register("Fish", [](GameObject&) {});
};

TEST_F(SimplePoolTest, NamesInstancesInCreationOrderAndReusesDespawnedOnes) {
    GameObject* a = SimplePool::Spawn(fish, {1, 0, 0});
    GameObject* b = SimplePool::Spawn(fish);
    EXPECT_EQ(a->name, "Fish (1)");
    EXPECT_EQ(b->name, "Fish (2)");
    SimplePool::Despawn(a);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_EQ(a->transform.parent(), &SimplePool::Root().transform);
    EXPECT_EQ(SimplePool::Root().name, "PoolingRoot");
    GameObject* again = SimplePool::Spawn(fish, {5, 6, 0});
    EXPECT_EQ(again, a);
    EXPECT_TRUE(again->activeInHierarchy());
    EXPECT_EQ(again->transform.position(), glm::vec3(5, 6, 0));
}

TEST_F(SimplePoolTest, DespawningTwiceKeepsOneEntryOnTheStack) {
    GameObject* a = SimplePool::Spawn(fish);
    SimplePool::Despawn(a);
    SimplePool::Despawn(a);
    EXPECT_EQ(SimplePool::Spawn(fish), a);
    EXPECT_EQ(SimplePool::Spawn(fish)->name, "Fish (2)");
}

TEST_F(SimplePoolTest, SkipsInstancesDestroyedWhileInactive) {
    GameObject* a = SimplePool::Spawn(fish);
    SimplePool::Despawn(a);
    scenes.Destroy(*a);
    scenes.Flush();
    GameObject* fresh = SimplePool::Spawn(fish);
    EXPECT_EQ(fresh->name, "Fish (2)");
}

TEST_F(SimplePoolTest, TrimKeepsWhatThePoolHadOutAtOnceSinceTheLastTrim) {
    // The number of instances a pool holds after each round of spawns, all despawned, and a trim: what the
    // round had out at once, not the most any round ever had.
    struct Round {
        int spawned;
        std::size_t kept;
    };
    const std::size_t before = scenes.ObjectCount();
    for (const Round r : {Round{5, 5}, Round{2, 2}, Round{3, 3}, Round{0, 0}}) {
        std::vector<GameObject*> out;
        for (int i = 0; i < r.spawned; ++i) out.push_back(SimplePool::Spawn(fish));
        for (GameObject* o : out) SimplePool::Despawn(o);
        SimplePool::Trim();
        scenes.Flush();
        EXPECT_EQ(scenes.ObjectCount(), before + 1 + r.kept) << r.spawned << " spawned (and the pools' root)";
    }
    GameObject* held = SimplePool::Spawn(fish); // one still out at a trim is counted for the next round
    SimplePool::Trim();
    SimplePool::Despawn(held);
    SimplePool::Trim();
    EXPECT_EQ(SimplePool::Spawn(fish), held) << "kept for the round that had it out";
}

TEST_F(SimplePoolTest, TrimKeepsAnInstanceCarryingAnotherPoolsAndForgetsWhatOthersDestroyed) {
    const Template* weapon = Resources::Register("Weapon", [](GameObject&) {});
    const std::size_t before = scenes.ObjectCount();
    const auto round = [&](int armed, int weapons) {
        std::vector<GameObject*> out;
        for (int i = 0; i < armed; ++i) {
            out.push_back(SimplePool::Spawn(fish));
            SimplePool::Spawn(weapon)->transform.SetParent(&out.back()->transform, false); // goes with its fish
        }
        for (int i = 0; i < weapons; ++i) out.push_back(SimplePool::Spawn(weapon));
        for (GameObject* o : out) SimplePool::Despawn(o);
        SimplePool::Trim();
        scenes.Flush();
    };
    round(2, 0); // two fish carrying a weapon each
    round(0, 0);
    EXPECT_EQ(scenes.ObjectCount(), before + 1 + 4) << "a fish carrying a weapon is not its pool's to destroy";
    GameObject* armed = SimplePool::Spawn(fish);
    scenes.Destroy(*armed); // with its weapon, by someone else
    scenes.Flush();
    round(0, 3);
    round(0, 0);
    // Left: the armed fish and its weapon (out), and one waiting weapon for the one still out; the weapon
    // destroyed with its fish counts as out no more.
    EXPECT_EQ(scenes.ObjectCount(), before + 1 + 3);
}

TEST_F(SimplePoolTest, ForeignObjectIsDestroyed) {
    GameObject& stray = scenes.CreateGameObject("stray");
    Ref<GameObject> ref(&stray);
    SimplePool::Despawn(&stray);
    EXPECT_FALSE(ref);
}

TEST_F(SimplePoolTest, SpawnOfAMissingTemplateBreaksAnInvariant) {
#ifdef NDEBUG
    EXPECT_EQ(SimplePool::Spawn(nullptr), nullptr); // a release build goes on without the object
#else
    EXPECT_DEATH(SimplePool::Spawn(nullptr), "broken invariant.*never registered");
#endif
}

} // namespace

namespace {

struct Row : engine::Component {};

TEST(MiniPoolTest, GrowsUnderItsParentAndNeverShrinks) {
    SceneManager scenes;
    const Template* row = Resources::Register("Row", [](GameObject& go) {
        go.AddComponent<Row>();
        go.transform.SetLocalScale(glm::vec3(3.0f));
    });
    GameObject& list = scenes.CreateGameObject("List");
    game::MiniPool<Row> pool(row, &list.transform);
    pool.Init(3);
    pool.Init(2);
    ASSERT_EQ(pool.size(), 3u);
    EXPECT_EQ(list.transform.childCount(), 3u);
    EXPECT_EQ(pool[2]->transform().localScale(), glm::vec3(1.0f));
#ifndef NDEBUG
    EXPECT_DEATH(pool[3], "broken invariant.*mini pool index out of range");
#endif
    Resources::Clear();
}

} // namespace
