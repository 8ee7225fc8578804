/*
 * Checks how transforms combine through a hierarchy: angles and axes, world poses, re-parenting,
 * activity and the kept world matrix. Each test builds its objects in a SceneManager of its own,
 * changes local or world values, and reads the results back from a transform further down. Reading
 * localToWorld has an effect that the later tests depend on: it brings the kept matrix up to date,
 * and only then does a further change above count as news for observers.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

using namespace engine;

namespace {

// The tolerance is absolute and applies to each component, whether the vector holds positions,
// scales or degrees.
void ExpectNear(const glm::vec3& a, const glm::vec3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST(TransformTest, EulerRoundTripAndRightVector) {
    struct Case {
        glm::vec3 euler;
        glm::vec3 right;
    };
    // The right vector is the X axis after the turn: at 135° about Z it is (cos 135°, sin 135°) =
    // (-0.707, 0.707). Angles must come back in the form they were set, so 270 may not return as
    // -90.
    for (const Case& c : {Case{{0, 0, 0}, {1, 0, 0}}, Case{{0, 0, 90}, {0, 1, 0}}, Case{{0, 0, 270}, {0, -1, 0}},
                          Case{{0, 0, 135}, {-0.70711f, 0.70711f, 0}}, Case{{0, 180, 0}, {-1, 0, 0}}}) {
        SceneManager scenes;
        GameObject& go = scenes.CreateGameObject("g");
        go.transform.SetEulerAngles(c.euler);
        ExpectNear(go.transform.eulerAngles(), c.euler);
        ExpectNear(go.transform.right(), c.right);
    }
}

TEST(TransformTest, ChildFollowsParentAndReparentKeepsWorldPose) {
    SceneManager scenes;
    GameObject& parent = scenes.CreateGameObject("p");
    GameObject& child = scenes.CreateGameObject("c", &parent.transform);
    parent.transform.SetLocalPosition({10, 0, 0});
    parent.transform.SetEulerAngles({0, 0, 90});
    parent.transform.SetLocalScale({2, 2, 1});
    child.transform.SetLocalPosition({1, 0, 0});
    // The child's (1, 0) is scaled to (2, 0), turned by 90° to (0, 2), then moved by the parent's
    // (10, 0) to (10, 2).
    ExpectNear(child.transform.position(), {10, 2, 0});
    ExpectNear(child.transform.lossyScale(), {2, 2, 1});

    // With the second argument left out the world pose is kept, so the former world scale and
    // angles become the local ones.
    child.transform.SetParent(nullptr);
    ExpectNear(child.transform.position(), {10, 2, 0});
    ExpectNear(child.transform.localScale(), {2, 2, 1});
    ExpectNear(child.transform.eulerAngles(), {0, 0, 90});
    EXPECT_EQ(parent.transform.childCount(), 0u);
}

TEST(TransformTest, ReparentingUnderInactiveParentDeactivatesInHierarchy) {
    SceneManager scenes;
    GameObject& hidden = scenes.CreateGameObject("hidden");
    hidden.SetActive(false);
    GameObject& obj = scenes.CreateGameObject("obj");
    // The object's own active flag is not touched here; what changes is the answer for the
    // hierarchy, and leaving the parent changes it back.
    obj.transform.SetParent(&hidden.transform);
    EXPECT_FALSE(obj.activeInHierarchy());
    obj.transform.SetParent(nullptr);
    EXPECT_TRUE(obj.activeInHierarchy());
}

// The world matrix is kept between reads: every change above a transform must reach it.
TEST(TransformTest, KeptWorldMatrixFollowsEveryChangeAbove) {
    struct Case {
        const char* what;
        // Unchanged, the child lies at 1 + 2 × 1 = 3 along top's X axis, which points up, hence
        // (10, 3). Scaling middle by 3 gives 1 + 3 = 4. Re-parenting with false keeps the local
        // values, so under other the child lands at 100 + 1 + 2 = 103.
        std::function<void(Transform& top, Transform& middle, Transform& other)> change;
        glm::vec3 expected; // the child's world position afterwards
    };
    // top at (10, 0) turned 90°, middle at (1, 0) under it scaled 2, the child at (1, 0) under middle.
    const std::vector<Case> cases = {
        {"nothing", [](Transform&, Transform&, Transform&) {}, {10, 3, 0}},
        {"top moved", [](Transform& t, Transform&, Transform&) { t.SetLocalPosition({0, 0, 0}); }, {0, 3, 0}},
        {"top teleported", [](Transform& t, Transform&, Transform&) { t.SetPosition({-5, 5, 0}); }, {-5, 8, 0}},
        {"top turned back", [](Transform& t, Transform&, Transform&) { t.SetEulerAngles({0, 0, 0}); }, {13, 0, 0}},
        {"middle scaled", [](Transform&, Transform& m, Transform&) { m.SetLocalScale({3, 3, 1}); }, {10, 4, 0}},
        {"middle re-parented", [](Transform&, Transform& m, Transform& o) { m.SetParent(&o, false); }, {103, 0, 0}},
        {"middle detached", [](Transform&, Transform& m, Transform&) { m.SetParent(nullptr, false); }, {3, 0, 0}},
    };
    for (const Case& c : cases) {
        SceneManager scenes;
        Transform& top = scenes.CreateGameObject("top").transform;
        Transform& middle = scenes.CreateGameObject("middle", &top).transform;
        Transform& child = scenes.CreateGameObject("child", &middle).transform;
        Transform& other = scenes.CreateGameObject("other").transform;
        top.SetLocalPosition({10, 0, 0});
        top.SetEulerAngles({0, 0, 90});
        middle.SetLocalPosition({1, 0, 0});
        middle.SetLocalScale({2, 2, 1});
        child.SetLocalPosition({1, 0, 0});
        other.SetLocalPosition({100, 0, 0});
        child.localToWorld(); // read, so it is kept
        c.change(top, middle, other);
        ExpectNear(child.position(), c.expected);
        // The fourth column of the matrix holds the translation. It is compared as well as
        // position(), so that neither way of reading can give an old value.
        ExpectNear(glm::vec3(child.localToWorld()[3]), c.expected);
    }
}

TEST(TransformTest, ObserversHearOfChangesAboveOnceUntilTheMatrixIsRead) {
    // Declared before the scene manager, so it is destroyed after the transform it is registered
    // with.
    struct Counter : TransformObserver {
        int heard = 0;
        void OnTransformChanged() override { ++heard; }
    } counter;
    SceneManager scenes;
    Transform& parent = scenes.CreateGameObject("parent").transform;
    Transform& child = scenes.CreateGameObject("child", &parent).transform;
    child.AddObserver(counter);
    // Brings the matrix up to date first; the next change above is then reported.
    child.localToWorld();
    parent.SetLocalPosition({1, 0, 0});
    parent.SetLocalPosition({2, 0, 0});
    EXPECT_EQ(counter.heard, 1); // not read between the two moves
    child.localToWorld();
    parent.SetLocalScale({2, 2, 2});
    EXPECT_EQ(counter.heard, 2);
    child.localToWorld();
    parent.SetLocalScale({2, 2, 2}); // the same value is no change
    // The matrix was read just before, so a real change would have been heard. The count staying
    // at 2 shows that setting equal values is ignored.
    child.SetLocalRotation(child.localRotation());
    EXPECT_EQ(counter.heard, 2);
    child.RemoveObserver(counter);
    // The matrix is still up to date here, so the silence comes from the removal and not from an
    // earlier unread change.
    parent.SetLocalPosition({3, 0, 0});
    EXPECT_EQ(counter.heard, 2);
}

} // namespace
