/*
 * Checks how the match camera is kept inside the arena, follows the fish, widens as it grows, and
 * colours the water by depth. A CameraManager and a Camera share one object in a real scene, and
 * the tests either call the manager directly or run update frames. The orthographic size is half
 * the height of the view, so the half-width is that size times the aspect ratio. The view size and
 * the clock are global, so a test that changes them has to put them back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "game/match/Aquarium.h"
#include "game/match/CameraManager.h"
#include "game/util/Singleton.h"

using namespace game;

namespace {

class CameraTest : public ::testing::Test {
protected:
    void SetUp() override {
        go.tag = "MainCamera";
        camera.orthographicSize = CameraManager::ORIGINSIZE;
        manager.m_CameraComponent = &camera;
        manager.m_ClampX = 40;
        manager.m_ClampY = 20;
    }
    // The scene has to be declared first: the references below are initialised in this order, each
    // from the one before.
    engine::SceneManager scenes;
    engine::GameObject& go = scenes.CreateGameObject("Main Camera");
    engine::Camera& camera = go.AddComponent<engine::Camera>();
    CameraManager& manager = go.AddComponent<CameraManager>();
};

TEST_F(CameraTest, ClampKeepsTheViewInsideAndTheLowerBoundWinsWhenTheViewIsTooBig) {
    const float w = 12.0f * camera.aspect();
    // The centre may move as far as the rectangle minus half the view: 20 - 12 = 8 upwards and 40
    // - w sideways. The depth of -10 passes through unchanged.
    EXPECT_EQ(manager.ClampCamera({100, 100, -10}), glm::vec3(40 - w, 20 - 12, -10));
    EXPECT_EQ(manager.ClampCamera({-100, -100, 0}), glm::vec3(w - 40, 12 - 20, 0));
    EXPECT_EQ(manager.ClampCamera({1, 2, 0}), glm::vec3(1, 2, 0));
    // The limits now cross: the lower one is 12 - 5 = 7 and the upper one 5 - 12 = -7. The lower
    // one wins, so both calls give 7 wherever the camera wanted to be.
    manager.m_ClampY = 5; // the view is taller than the rectangle
    EXPECT_FLOAT_EQ(manager.ClampCamera({0, -3, 0}).y, 12 - 5);
    EXPECT_FLOAT_EQ(manager.ClampCamera({0, 50, 0}).y, 12 - 5);
}

// By the arena's edges the clamp alone leaves the fish in a corner of the view, under the HUD's corners
// (the pause button and lives, the five best, the dash button, the stick): on a wide phone, grown big.
TEST_F(CameraTest, TheFishStaysOutOfTheViewsCornersByTheArenasEdges) {
    manager.m_ClampX = 70; // the arena (±60, ±35) and ten units of water round it
    manager.m_ClampY = 45;
    engine::GameObject& fish = scenes.CreateGameObject("Player");
    const glm::ivec2 before = engine::Camera::ViewSize();
    for (const glm::ivec2 screen : {glm::ivec2(1280, 720), glm::ivec2(1170, 540)}) {
        for (const float size : {12.0f, 24.0f}) {
            for (const glm::vec3 corner : {glm::vec3(60, 35, 0), glm::vec3(-60, 35, 0), glm::vec3(60, -35, 0),
                                           glm::vec3(-60, -35, 0), glm::vec3(60, 0, 0), glm::vec3(0, 35, 0)}) {
                engine::Camera::SetViewSize(screen);
                fish.transform.SetPosition(corner);
                manager.SetTarget(&fish.transform);
                // The size is set after SetTarget, which puts it back to the starting 12; the
                // other way round, the grown view would not be tested.
                camera.orthographicSize = size;
                // 600 frames of a sixtieth are ten seconds, time for the camera to come to rest.
                // LateUpdate runs after Update, as in a normal frame.
                for (int i = 0; i < 600; ++i) {
                    engine::Time::Advance(1.0f / 60.0f, 1.0 / 60.0);
                    scenes.RunUpdate();
                    scenes.RunLateUpdate();
                }
                const glm::vec3 v = camera.WorldToViewportPoint(corner);
                const std::string what = std::to_string(screen.x) + "x" + std::to_string(screen.y) + ", size " +
                                         std::to_string(size) + ", fish at " + std::to_string(corner.x) + "," +
                                         std::to_string(corner.y);
                // Viewport coordinates run from 0 to 1, so the fish has to rest in the middle 40
                // per cent of each axis. The small allowance covers what is left of the approach.
                EXPECT_GE(v.x, 0.3f - 1e-3f) << what;
                EXPECT_LE(v.x, 0.7f + 1e-3f) << what;
                EXPECT_GE(v.y, 0.3f - 1e-3f) << what;
                EXPECT_LE(v.y, 0.7f + 1e-3f) << what;
            }
        }
    }
    engine::Camera::SetViewSize(before);
    engine::Time::Reset();
}

TEST_F(CameraTest, ViewWidensWithThePlayerStaysFiniteAndRestartsEachMatch) {
    engine::GameObject& box = scenes.CreateGameObject("CameraCollision");
    manager.m_CamereaCollision = &box.transform;
    manager.SetSize(1.0f);
    EXPECT_FLOAT_EQ(camera.orthographicSize, 12.0f);
    manager.SetSize(2.08f);
    const float grown = camera.orthographicSize;
    EXPECT_GT(grown, 12.0f);
    // The collision box grows by the same factor as the view, so it keeps matching what is on
    // screen.
    EXPECT_FLOAT_EQ(box.transform.localScale().x, grown / 12.0f);
    // The size triples from 2 up to about 354000, yet the view may not grow past 24, twice its
    // starting size.
    for (float size = 2.0f; size < 1e6f; size *= 3.0f) manager.SetSize(size); // a size skill every frame
    EXPECT_TRUE(std::isfinite(camera.orthographicSize));
    EXPECT_LE(camera.orthographicSize, 24.0f);
    engine::GameObject& player = scenes.CreateGameObject("Player");
    // Setting the target is what starts a match for the camera: it undoes the growth of both the
    // view and the collision box.
    manager.SetTarget(&player.transform);
    EXPECT_FLOAT_EQ(camera.orthographicSize, 12.0f);
    EXPECT_EQ(box.transform.localScale(), glm::vec3(1.0f));
}

TEST_F(CameraTest, OutOfScreenIsOutsideTheViewport) {
    go.transform.SetPosition({0, 0, -10});
    // The points lie 0.1 on either side of the edges, at 11.9 and 12.1 for a half-height of 12.
    const float w = 12.0f * camera.aspect();
    EXPECT_FALSE(manager.IsOutScreen({0, 0, 0}));
    EXPECT_FALSE(manager.IsOutScreen({w - 0.1f, 11.9f, 0}));
    EXPECT_TRUE(manager.IsOutScreen({w + 0.1f, 0, 0}));
    EXPECT_TRUE(manager.IsOutScreen({0, -12.1f, 0}));
}

TEST_F(CameraTest, WaterColourFollowsDepthInsideTheClampRectangle) {
    Aquarium& water = scenes.CreateGameObject("Aquarium").AddComponent<Aquarium>();
    // The gradient runs from black at the bottom of the clamp rectangle to white at the top. A
    // camera at 10 is (10 + 20) / 40 = 0.75 of the way up, and one at 99 is held at 1. Since the
    // colours are grey, the red channel stands for all three.
    water.m_BackGroundColor = {{0.0f, {0, 0, 0, 1}}, {1.0f, {1, 1, 1, 1}}};
    struct Case {
        float cameraY, grey;
    };
    for (const Case& c : {Case{-20, 0.0f}, Case{0, 0.5f}, Case{10, 0.75f}, Case{20, 1.0f}, Case{99, 1.0f}}) {
        go.transform.SetPosition({0, c.cameraY, -10});
        scenes.RunUpdate();
        EXPECT_NEAR(camera.backgroundColor.r, c.grey, 1e-5f) << "camera at " << c.cameraY;
    }
}

} // namespace
