/*
 * Runs small scenes through hand-driven frames and checks the order of component hooks, the
 * lifetime of objects and the loading of scenes. Recorder writes each hook it receives to the
 * shared g_Log, which the fixture empties before each test, and the tests compare that log with
 * the expected sequence. Calling the fixture's frame object runs the SceneManager phases in order;
 * some hooks fire outside it, directly from AddComponent, SetActive or Destroy.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"

using namespace engine;

namespace {

std::vector<std::string> g_Log;

// The id goes in front of each entry, so several recorders can share one log and their relative
// order stays visible.
struct Recorder : Component {
    std::string id;
    explicit Recorder(std::string i) : id(std::move(i)) {}
    void Awake() override { g_Log.push_back(id + ".Awake"); }
    void OnEnable() override { g_Log.push_back(id + ".OnEnable"); }
    void Start() override { g_Log.push_back(id + ".Start"); }
    void Update() override { g_Log.push_back(id + ".Update"); }
    void LateUpdate() override { g_Log.push_back(id + ".LateUpdate"); }
    void OnDisable() override { g_Log.push_back(id + ".OnDisable"); }
    void OnDestroy() override { g_Log.push_back(id + ".OnDestroy"); }
};

// One frame without the engine. Flush comes last because destroyed objects stay allocated until
// then, and the clock is not advanced, so tests using this cannot wait for time to pass.
struct Frame {
    SceneManager& s;
    void operator()() {
        s.RunUpdate();
        s.RunRoutines();
        s.RunLateUpdate();
        s.RunEndOfFrame();
        s.Flush();
    }
};

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { g_Log.clear(); }
    SceneManager scenes;
    Frame frame{scenes};
};

TEST_F(LifecycleTest, CallsHooksInEngineOrder) {
    GameObject& go = scenes.CreateGameObject("a");
    go.AddComponent<Recorder>("a");
    frame();
    // Switching off and on logs OnDisable and OnEnable but no second Awake or Start. Destroy then
    // adds OnDisable before OnDestroy, and the last frame adds no further update.
    go.SetActive(false);
    go.SetActive(true);
    scenes.Destroy(go);
    frame();
    EXPECT_EQ(g_Log, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate",
                                               "a.OnDisable", "a.OnEnable", "a.OnDisable", "a.OnDestroy"}));
}

TEST_F(LifecycleTest, InactiveParentKeepsChildAsleepUntilActivated) {
    GameObject& parent = scenes.CreateGameObject("p");
    // Switched off before the child exists, so the child's component is never awake before the
    // parent is activated. The child's own flag stays true; only its state in the hierarchy is
    // false.
    parent.SetActive(false);
    GameObject& child = scenes.CreateGameObject("c", &parent.transform);
    child.AddComponent<Recorder>("c");
    EXPECT_TRUE(child.activeSelf());
    EXPECT_FALSE(child.activeInHierarchy());
    frame();
    EXPECT_TRUE(g_Log.empty());
    parent.SetActive(true);
    frame();
    EXPECT_EQ(g_Log, (std::vector<std::string>{"c.Awake", "c.OnEnable", "c.Start", "c.Update", "c.LateUpdate"}));
}

TEST_F(LifecycleTest, UpdatesRunInCreationOrderAndNewComponentsWaitForNextFrame) {
    struct Spawner : Component {
        void Update() override {
            g_Log.push_back("spawner");
            // The made flag limits this to one new component, although Update runs again in the
            // second pass.
            if (!made) gameObject().AddComponent<Recorder>("late"), made = true;
        }
        bool made = false;
    };
    scenes.CreateGameObject("1").AddComponent<Recorder>("first");
    scenes.CreateGameObject("2").AddComponent<Spawner>();
    scenes.RunUpdate();
    EXPECT_EQ(g_Log, (std::vector<std::string>{"first.Awake", "first.OnEnable", "first.Start", "first.Update",
                                               "spawner", "late.Awake", "late.OnEnable"}));
    g_Log.clear();
    scenes.RunUpdate();
    // Pending Start calls run before the first Update of the pass, so late.Start leads. The update
    // of the new component comes last, in creation order.
    EXPECT_EQ(g_Log, (std::vector<std::string>{"late.Start", "first.Update", "spawner", "late.Update"}));
}

TEST_F(LifecycleTest, DestroyedObjectCountsAsMissingAtOnceAndIsFreedAtFrameEnd) {
    GameObject& parent = scenes.CreateGameObject("p");
    GameObject& child = scenes.CreateGameObject("c", &parent.transform);
    Ref<GameObject> refParent(&parent), refChild(&child);
    scenes.Destroy(parent);
    // Destroying the parent takes the child with it, and both references turn false before any
    // frame has run.
    EXPECT_FALSE(refParent);
    EXPECT_FALSE(refChild);
    EXPECT_EQ(scenes.ObjectCount(), 0u);
    frame();
    EXPECT_EQ(scenes.activeScene().objects().size(), 0u);
}

#ifndef NDEBUG
// EXPECT_DEATH runs the statement in a child process and matches its error output, so this process
// survives the broken invariant.
TEST_F(LifecycleTest, AComponentAddedToADestroyedObjectBreaksAnInvariant) {
    GameObject& go = scenes.CreateGameObject("gone");
    scenes.Destroy(go);
    EXPECT_DEATH(go.AddComponent<Recorder>("late"), "broken invariant.*destroyed object");
}
#endif

TEST_F(LifecycleTest, TemplateIsWholeBeforeAwake) {
    struct Needy : Component {
        void Awake() override { g_Log.push_back(gameObject().GetComponent<Recorder>() ? "found" : "missing"); }
    };
    const Template* t = Resources::Register("Thing", [](GameObject& go) {
        // Added before the Recorder on purpose: its Awake can find the Recorder only if Awake
        // waits until this whole function has run. A plain AddComponent on a live object wakes the
        // component at once.
        go.AddComponent<Needy>();
        go.AddComponent<Recorder>("r");
    });
    GameObject* go = Instantiate(t, {1, 2, 0});
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(go->name, "Thing");
    EXPECT_EQ(go->transform.position(), glm::vec3(1, 2, 0));
    EXPECT_EQ(g_Log.front(), "found");
    // An unknown name ends in a null object rather than a crash, even when the result of Load is
    // passed on unchecked.
    EXPECT_EQ(Instantiate(Resources::Load("NoSuchThing")), nullptr);
    // The registry is reached through static calls and is not part of the fixture, so the test
    // empties it itself.
    Resources::Clear();
}

TEST_F(LifecycleTest, SceneLoadKeepsPersistentObjectsAndAsyncLoadHoldsAtNinetyPercent) {
    scenes.RegisterScene("Next", [](Scene&) { SceneManager::Current().CreateGameObject("inNext"); });
    GameObject& keep = scenes.CreateGameObject("keep");
    scenes.DontDestroyOnLoad(keep);
    scenes.CreateGameObject("dropped");
    auto op = scenes.LoadSceneAsync("Next");
    // Holds the finished load back. However many frames pass, progress stays at 0.9 and isDone
    // false until this is set to true.
    op->allowSceneActivation = false;
    for (int i = 0; i < 10; ++i) frame();
    EXPECT_FLOAT_EQ(op->progress, 0.9f);
    EXPECT_FALSE(op->isDone);
    op->allowSceneActivation = true;
    frame();
    frame();
    EXPECT_TRUE(op->isDone);
    std::vector<std::string> names;
    for (auto& s : {&scenes.activeScene()})
        for (GameObject* g : s->GetRootGameObjects()) names.push_back(g->name);
    // The persistent object is not among the roots of the new active scene, yet it still counts:
    // keep and inNext make the two objects expected below.
    EXPECT_EQ(names, std::vector<std::string>{"inNext"});
    EXPECT_FALSE(keep.IsDestroyed());
    EXPECT_EQ(scenes.ObjectCount(), 2u);
}

} // namespace
