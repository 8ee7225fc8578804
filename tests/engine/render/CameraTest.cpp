/*
 * Checks the camera's conversions between world, viewport and screen points, where its aspect
 * ratio comes from, and which camera counts as the main one. Each test makes its cameras in the
 * fixture's own world. The logical view size belongs to the Camera class rather than to one
 * camera, so the fixture sets it to 1920 × 1080 before and after each test.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

using namespace engine;

namespace {

class CameraTest : public ::testing::Test {
protected:
    void SetUp() override { Camera::SetViewSize({1920, 1080}); }
    void TearDown() override { Camera::SetViewSize({1920, 1080}); }

    Camera& MakeCamera(const std::string& tag = "MainCamera") {
        GameObject& go = world.CreateGameObject("cam");
        go.tag = tag;
        return go.AddComponent<Camera>();
    }
    SceneManager world;
};

void ExpectNear(const glm::vec3& a, const glm::vec3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST_F(CameraTest, ConvertsBetweenWorldViewportAndScreen) {
    Camera& cam = MakeCamera();
    cam.orthographicSize = 9.0f; // 18 units high, 32 wide at 16:9
    cam.transform().SetPosition({10.0f, 5.0f, -10.0f});
    struct Case {
        glm::vec3 world, viewport, screen;
    };
    // The camera looks from z = -10, so z comes out as the distance from it: 12 for a point at z =
    // 2. That point is 8 units right of the camera, 8 / 32 + 0.5 = 0.75 across, or pixel 1440.
    // Viewport y grows upwards and screen y downwards, which is why bottom left has screen y 1080.
    const Case cases[] = {
        {{10, 5, 0}, {0.5f, 0.5f, 10}, {960, 540, 10}},
        {{-6, -4, 0}, {0, 0, 10}, {0, 1080, 10}}, // bottom left
        {{26, 14, 0}, {1, 1, 10}, {1920, 0, 10}}, // top right
        {{18, 5, 2}, {0.75f, 0.5f, 12}, {1440, 540, 12}},
        {{10, 23, 0}, {0.5f, 1.5f, 10}, {960, -540, 10}}, // above the view
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "world " << c.world.x << "," << c.world.y);
        ExpectNear(cam.WorldToViewportPoint(c.world), c.viewport);
        ExpectNear(cam.WorldToScreenPoint(c.world), c.screen);
        ExpectNear(cam.ViewportToWorldPoint(c.viewport), c.world);
        ExpectNear(cam.ScreenToWorldPoint(c.screen), c.world);
    }
}

TEST_F(CameraTest, TurnedCameraTurnsTheView) {
    Camera& cam = MakeCamera();
    cam.orthographicSize = 5.0f;
    cam.transform().SetEulerAngles({0, 0, 90});
    // Turned a quarter counter-clockwise, the world's +y points to the right of the picture.
    ExpectNear(cam.WorldToViewportPoint({0, 5, 0}), {0.5f + 5.0f / (10.0f * 16.0f / 9.0f), 0.5f, 0});
    // A point off both axes and with its own depth comes back unchanged only if the two
    // conversions undo each other's turn.
    ExpectNear(cam.ViewportToWorldPoint(cam.WorldToViewportPoint({3, -2, 1})), {3, -2, 1});
}

TEST_F(CameraTest, AspectFollowsTheRenderTargetWhileOneExists) {
    Camera& cam = MakeCamera();
    EXPECT_FLOAT_EQ(cam.aspect(), 16.0f / 9.0f);
    {
        // Lives only to the end of this block, so the checks after it see the logical size again.
        auto renderer = Renderer::CreateOffscreen(400, 300);
        EXPECT_FLOAT_EQ(cam.aspect(), 4.0f / 3.0f);
        renderer->Render(world);
        EXPECT_FLOAT_EQ(cam.WorldToScreenPoint({0, 0, 0}).x, 200.0f);
    }
    EXPECT_FLOAT_EQ(cam.aspect(), 16.0f / 9.0f); // headless code sees its logical size again
    Camera::SetViewSize({1000, 0});              // ignored: a view needs a size
    EXPECT_FLOAT_EQ(cam.aspect(), 16.0f / 9.0f);
}

TEST_F(CameraTest, MainPrefersTheTaggedEnabledCamera) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera& other = MakeCamera("Untagged");
    EXPECT_EQ(Camera::main(), &other);
    Camera& tagged = MakeCamera("MainCamera");
    EXPECT_EQ(Camera::main(), &tagged);
    tagged.SetEnabled(false);
    EXPECT_EQ(Camera::main(), &other);
    tagged.SetEnabled(true);
    tagged.gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(), &other);
    tagged.gameObject().SetActive(true);
    // No Flush follows, so a destroyed camera has to drop out of the lookup at once.
    world.Destroy(tagged.gameObject());
    EXPECT_EQ(Camera::main(), &other);
}

TEST_F(CameraTest, MainBelongsToTheCurrentWorld) {
    Camera& outer = MakeCamera();
    {
        // A new world becomes the current one and gives way to the outer one when the block ends.
        // MainOf asks the world it is given, whichever is current.
        SceneManager inner;
        EXPECT_EQ(Camera::main(), nullptr);
        EXPECT_EQ(Camera::MainOf(world), &outer);
    }
    EXPECT_EQ(Camera::main(), &outer);
}

} // namespace
