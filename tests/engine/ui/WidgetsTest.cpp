/*
 * Checks a slider, a toggle and a clip player on canvas nodes. The first two are driven by finger
 * events and their callbacks collected in a vector, which shows missing and surplus reports alike.
 * The clip player is driven by empty frames of 1/60 s, so frame counts stand for clip time.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UiFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ClipPlayer.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace engine::ui_test {
namespace {

class WidgetsTest : public UiTest {};

TEST_F(WidgetsTest, SliderFollowsTheDragAlongItsTrackAndReportsChangesOnly) {
    RectTransform& track = Box(*canvasRect, "Track", {0, 0}, {100, 100}, {400, 40});
    RectTransform& fill = CreateNode(track, "Fill");
    auto& slider = track.gameObject().AddComponent<Slider>();
    slider.fillRect = &fill;
    std::vector<float> changes;
    slider.onValueChanged = [&](float v) { changes.push_back(v); };
    // The track spans x 100 to 500, so this is (200 - 100) / 400 = 0.25. The drag to 800 would be
    // 1.75 and is clamped to 1. The release at the same spot adds no report.
    Frame({Down(1, {200, 120})});
    Frame({Move(1, {800, 300})}); // far off the track: clamped to the end
    Frame({Up(1, {800, 300})});
    EXPECT_EQ(changes, (std::vector<float>{0.25f, 1.0f}));
    EXPECT_EQ(fill.anchorMax.x, 1.0f);
    // Clamped to 0 as well, but not reported: the count at the end is still 2.
    slider.SetValueWithoutNotify(-3.0f);
    EXPECT_EQ(slider.value(), 0.0f);
    slider.interactable = false; // a read-only bar
    Frame({Down(1, {300, 120})});
    Frame({Up(1, {300, 120})});
    EXPECT_EQ(changes.size(), 2u);
}

TEST_F(WidgetsTest, ToggleFlipsOnAClickShowsItsStateAndSetupDoesNotReport) {
    RectTransform& node = Box(*canvasRect, "Switch", {0, 0}, {100, 100}, {200, 100});
    auto& toggle = node.gameObject().AddComponent<Toggle>();
    toggle.onGraphic = &CreateNode(node, "On").gameObject();
    toggle.offGraphic = &CreateNode(node, "Off").gameObject();
    std::vector<bool> changes;
    toggle.onValueChanged = [&](bool on) { changes.push_back(on); };
    // The graphics must switch at once, without a frame, and the callback already in place must
    // stay silent.
    toggle.SetIsOnWithoutNotify(true);
    EXPECT_TRUE(toggle.onGraphic->activeSelf());
    EXPECT_FALSE(toggle.offGraphic->activeSelf());
    Frame({Down(1, {150, 150})});
    Frame({Up(1, {150, 150})});
    Frame({Down(1, {150, 150})});
    Frame({Move(1, {900, 150})}); // dragged off: no flip
    Frame({Up(1, {900, 150})});
    // One entry for two presses: the click turned the toggle off, and the second press was
    // released outside the node, which ends at x = 300.
    EXPECT_EQ(changes, (std::vector<bool>{false}));
    EXPECT_TRUE(toggle.offGraphic->activeSelf());
}

TEST_F(WidgetsTest, ClipKeysAreInterpolatedHeldAtTheEndAndLoopWhenAsked) {
    RectTransform& node = CreateNode(*canvasRect, "Banner", {0, 0}, {50, 60}, {100, 100});
    auto& player = node.gameObject().AddComponent<ClipPlayer>();
    AnimationClip clip;
    // The tracks end at different times, and the clip lasts until the latest key, at 1 s. Alpha
    // reads the first component of its keys.
    clip.scale = {{0.0f, {0, 0}}, {0.5f, {2, 2}}, {1.0f, {1, 1}}};
    clip.alpha = {{0.0f, {0, 0}}, {0.5f, {1, 0}}};
    clip.position = {{0.0f, {0, 0}}, {1.0f, {0, -60}}};
    player.Play(clip);
    for (int i = 0; i < 15; ++i) Frame(); // 0.25 s
    // At 0.25 s scale is half way from 0 to 2 and alpha half way from 0 to 1. Position keys are
    // offsets from the node's own place: a quarter of -60 takes y from 60 to 45.
    EXPECT_NEAR(node.localScale.x, 1.0f, 1e-3f);
    EXPECT_NEAR(node.gameObject().GetComponent<CanvasGroup>()->alpha, 0.5f, 1e-3f);
    EXPECT_NEAR(node.anchoredPosition.y, 60.0f - 15.0f, 1e-3f);
    player.Play(clip); // a restart starts from where the node was put, not where the clip left it
    EXPECT_EQ(node.anchoredPosition, glm::vec2(50, 60));
    // 1.25 s, past the end: the player stops and the last keys stay applied, so y rests at 60 - 60
    // = 0.
    for (int i = 0; i < 75; ++i) Frame();
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(node.localScale, glm::vec2(1, 1));
    EXPECT_EQ(node.anchoredPosition, glm::vec2(50, 0));
    clip.loop = true;
    player.Play(clip);
    for (int i = 0; i < 90; ++i) Frame(); // 1.5 s: half way through the second pass
    EXPECT_TRUE(player.IsPlaying());
    EXPECT_NEAR(player.TimeInClip(), 0.5f, 1e-3f);
}

} // namespace
} // namespace engine::ui_test
