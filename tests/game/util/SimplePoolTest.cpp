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
