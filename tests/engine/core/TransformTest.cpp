#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

using namespace engine;

namespace {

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
    parent.transform.localPosition = {10, 0, 0};
    parent.transform.SetEulerAngles({0, 0, 90});
    parent.transform.localScale = {2, 2, 1};
    child.transform.localPosition = {1, 0, 0};
    ExpectNear(child.transform.position(), {10, 2, 0});
    ExpectNear(child.transform.lossyScale(), {2, 2, 1});

    child.transform.SetParent(nullptr);
    ExpectNear(child.transform.position(), {10, 2, 0});
    ExpectNear(child.transform.localScale, {2, 2, 1});
    ExpectNear(child.transform.eulerAngles(), {0, 0, 90});
    EXPECT_EQ(parent.transform.childCount(), 0u);
}

TEST(TransformTest, ReparentingUnderInactiveParentDeactivatesInHierarchy) {
    SceneManager scenes;
    GameObject& hidden = scenes.CreateGameObject("hidden");
    hidden.SetActive(false);
    GameObject& obj = scenes.CreateGameObject("obj");
    obj.transform.SetParent(&hidden.transform);
    EXPECT_FALSE(obj.activeInHierarchy());
    obj.transform.SetParent(nullptr);
    EXPECT_TRUE(obj.activeInHierarchy());
}

} // namespace
