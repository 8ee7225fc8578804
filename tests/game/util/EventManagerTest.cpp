/*
 * Checks the string-keyed event bus, its queue for the next frame and the scene-wide lookup of
 * single components. Listeners run synchronously inside TriggerEvent, while queued actions wait
 * for the scene manager's next update, whichever thread added them. The static calls find the bus
 * through the scene, so the fixture creates one first and a test may destroy it to see the calls
 * without one. Instance() ends the process when nothing is registered, and Exists() is the way to
 * ask beforehand.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "engine/core/SceneManager.h"
#include "game/util/EventBus.h"
#include "game/util/Singleton.h"

using namespace engine;
using game::EventManager;

namespace {

class EventManagerTest : public ::testing::Test {
protected:
    // Declared before the bus because members are initialised in order and the bus is created in
    // this scene.
    SceneManager scenes;
    EventManager& bus = scenes.CreateGameObject("bus").AddComponent<EventManager>();
};

TEST_F(EventManagerTest, UnknownNamesAndMissingBusAreIgnored) {
    EventManager::TriggerEvent("Nothing");
    scenes.Destroy(bus.gameObject());
    int calls = 0;
    EventManager::StartListening("UpdateResource", [&] { ++calls; });
    EventManager::TriggerEvent("UpdateResource");
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(EventManager::AddEventNextFrame([] {}));
}

TEST_F(EventManagerTest, ListenersRunInOrderAndTwiceWhenAddedTwice) {
    std::vector<int> order;
    auto first = [&] { order.push_back(1); };
    EventManager::StartListening("UpdateResource", first);
    EventManager::StartListening("UpdateResource", [&] { order.push_back(2); });
    // StartListening returns a handle for this one registration. Stopping with it removes the
    // second copy of the callback and leaves the first, so the order goes from 1, 2, 1 to 1, 2.
    auto again = EventManager::StartListening("UpdateResource", first);
    EventManager::TriggerEvent("UpdateResource");
    EXPECT_EQ(order, (std::vector<int>{1, 2, 1}));
    EventManager::StopListening("UpdateResource", again);
    order.clear();
    EventManager::TriggerEvent("UpdateResource");
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST_F(EventManagerTest, SecondBusDestroysItselfAndTheFirstStaysRegistered) {
    EventManager& copy = scenes.CreateGameObject("copy").AddComponent<EventManager>();
    EXPECT_TRUE(copy.gameObject().IsDestroyed());
    EXPECT_EQ(&EventManager::Instance(), &bus);
}

TEST_F(EventManagerTest, QueueFromOtherThreadsRunsNextFrameOnMainThread) {
    std::atomic<int> ran{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < 100; ++i) EventManager::AddEventNextFrame([&] { ++ran; });
        });
    for (auto& t : threads) t.join();
    EXPECT_EQ(ran, 0);
    // The outer action queues another while the queue is being worked off. One update therefore
    // gives 4 * 100 = 400 from the threads plus 1000 from the inner action.
    EventManager::AddEventNextFrame([&] { EventManager::AddEventNextFrame([&] { ran += 1000; }); });
    scenes.RunUpdate();
    EXPECT_EQ(ran, 1400); // actions queued while the queue runs run in the same pass
}

TEST_F(EventManagerTest, SdkBusSharesNoListeners) {
    auto& sdk = scenes.CreateGameObject("sdk").AddComponent<game::SDK::EventManager>();
    (void)sdk;
    int game = 0, service = 0;
    // Both buses use the same event name, so only their separate listener tables keep the calls
    // apart.
    EventManager::StartListening("UpdateRemoteConfigs", [&] { ++game; });
    game::SDK::EventManager::StartListening("UpdateRemoteConfigs", [&] { ++service; });
    game::SDK::EventManager::TriggerEvent("UpdateRemoteConfigs");
    EXPECT_EQ(game, 0);
    EXPECT_EQ(service, 1);
}

struct Controller : Component {};

TEST(SingletonTest, FindsTheSceneOneSearchesAgainAfterDestroyAndNeverCreatesOne) {
    SceneManager scenes;
    EXPECT_FALSE(game::Singleton<Controller>::Exists());
    // EXPECT_DEATH runs the lookup in a child process, so the abort does not end this test.
    EXPECT_DEATH(game::Singleton<Controller>::Instance(), "broken invariant.*looked up before its scene built it");
    EXPECT_EQ(scenes.FindObjectOfType<Controller>(), nullptr) << "the lookup made nothing";
    Controller& placed = scenes.CreateGameObject("placed").AddComponent<Controller>();
    EXPECT_EQ(&game::Singleton<Controller>::Instance(), &placed);
    scenes.Destroy(placed.gameObject());
    // A destroyed component must not be served from an earlier lookup. The next one placed in the
    // scene has to be found instead.
    EXPECT_FALSE(game::Singleton<Controller>::Exists());
    Controller& next = scenes.CreateGameObject("next").AddComponent<Controller>();
    EXPECT_EQ(&game::Singleton<Controller>::Instance(), &next);
}

TEST_F(EventManagerTest, ServiceLookupAssertsWhenNoneWasCreated) {
    EXPECT_TRUE(EventManager::Exists());
    EXPECT_FALSE(game::SDK::EventManager::Exists());
    EXPECT_DEATH(game::SDK::EventManager::Instance(), "broken invariant.*service looked up before");
}

} // namespace
