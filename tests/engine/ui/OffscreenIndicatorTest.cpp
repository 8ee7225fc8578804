/*
 * Checks where OffscreenIndicator::EdgePlacement puts a marker for a point outside the screen, and
 * which way the marker points. The marker starts where the line from the screen's centre to the
 * point meets an edge inset by 50 pixels, then slides along that edge away from panels. Points in
 * view get no placement. Screen y runs down, while angles are in degrees with 0 to the right and
 * 90 up.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/OffscreenIndicator.h"

using engine::OffscreenIndicator;

namespace {

TEST(OffscreenIndicatorTest, SitsOnTheInsetEdgeTowardTheObjectAndHidesForObjectsInView) {
    const glm::vec2 screen{1000, 500};
    struct Case {
        glm::vec2 point;
        glm::vec2 position;
        float angle;
    };
    // For (1500, 750) the direction from the centre (500, 250) is (1000, 500). The inset leaves
    // 450 across and 200 down, so the smaller factor, 200 / 500 = 0.4, gives (900, 450).
    for (const Case& c : {Case{{2000, 250}, {950, 250}, 0}, Case{{500, -1000}, {500, 50}, 90},
                          Case{{-500, 250}, {50, 250}, 180}, Case{{500, 3000}, {500, 450}, -90},
                          Case{{1500, 750}, {900, 450}, -26.565f}}) {
        const auto p = OffscreenIndicator::EdgePlacement(c.point, screen, 50);
        ASSERT_TRUE(p) << c.point.x << "," << c.point.y;
        EXPECT_NEAR(p->position.x, c.position.x, 0.01f);
        EXPECT_NEAR(p->position.y, c.position.y, 0.01f);
        // Compared modulo a full turn, so 180 and -180 count as the same direction.
        EXPECT_NEAR(std::remainder(p->angle - c.angle, 360.0f), 0.0f, 0.01f);
    }
    // The point lies between the inset edge and the screen's border: it is in view, so there is no
    // marker.
    EXPECT_FALSE(OffscreenIndicator::EdgePlacement({10, 490}, screen, 50));
}

TEST(OffscreenIndicatorTest, MarkersSlideAlongTheirEdgeOffAPanelAndKeepPointingAtTheObject) {
    const glm::vec2 screen{1000, 500};
    const engine::ScreenRect panel[] = {{700, 20, 280, 200}}; // a list in the top right corner
    struct Case {
        const char* name;
        glm::vec2 point;
        glm::vec2 position;
        float angle;
    };
    // The 40 is the marker's size, so it stays 20 clear of a panel. The first case starts at (950,
    // 205) and moves to 220 + 20 = 240. Its angle is taken anew from there: 140 up over 1050
    // across is 7.595, where the centre would give 5.711.
    for (const Case& c : {Case{"right edge, slides below the panel", {2000, 100}, {950, 240}, 7.595f},
                          Case{"top edge, slides left of the panel", {2000, -1000}, {680, 50}, 38.501f},
                          Case{"clear of the panel, stays", {2000, 400}, {950, 295}, -5.711f},
                          Case{"other side, stays", {-500, 250}, {50, 250}, 180}}) {
        const auto p = OffscreenIndicator::EdgePlacement(c.point, screen, 50, 40, panel);
        ASSERT_TRUE(p) << c.name;
        EXPECT_NEAR(p->position.x, c.position.x, 0.01f) << c.name;
        EXPECT_NEAR(p->position.y, c.position.y, 0.01f) << c.name;
        EXPECT_NEAR(std::remainder(p->angle - c.angle, 360.0f), 0.0f, 0.01f) << c.name;
    }
    EXPECT_FALSE(OffscreenIndicator::EdgePlacement({900, 100}, screen, 50, 40, panel)) << "in view: no marker";
}

TEST(OffscreenIndicatorTest, MarkersSlidePastSeveralPanelsAndRoundCorners) {
    const glm::vec2 screen{1000, 500};
    // Two panels side by side in the top left corner (as the pause button and the lives), one at the bottom.
    const engine::ScreenRect panels[] = {{60, 0, 200, 120}, {270, 0, 150, 80}, {400, 440, 200, 60}};
    struct Case {
        const char* name;
        glm::vec2 point;
        glm::vec2 position;
    };
    // Gaps too narrow for the marker count as blocked, so the first two panels block the top edge
    // together. From (260, 50) the way right to 440 is 180, shorter than round the corner. From
    // (70, 50) the corner wins: 20 left and 90 down, against 370 right. At the bottom, 496 is
    // nearer to 380 than to 620.
    for (const Case& c : {Case{"top edge under both, past the second", {-1000, -1000}, {440, 50}},
                          Case{"top edge by the corner, round it below the first", {-575, -250}, {50, 140}},
                          Case{"bottom edge, to the nearer end", {450, 3000}, {380, 450}},
                          Case{"clear of all, stays", {2000, 250}, {950, 250}}}) {
        const auto p = OffscreenIndicator::EdgePlacement(c.point, screen, 50, 40, panels);
        ASSERT_TRUE(p) << c.name;
        EXPECT_NEAR(p->position.x, c.position.x, 0.01f) << c.name;
        EXPECT_NEAR(p->position.y, c.position.y, 0.01f) << c.name;
        const glm::vec2 toObject = glm::normalize(c.point - p->position);
        const float angle = glm::radians(p->angle);
        // The dot product is 1 when the marker points straight at the object from its final place.
        // The sine is negated because screen y runs down.
        EXPECT_NEAR(glm::dot(toObject, glm::vec2(std::cos(angle), -std::sin(angle))), 1.0f, 1e-4f) << c.name;
    }
    const engine::ScreenRect everywhere[] = {{0, 0, 1000, 500}};
    const auto covered = OffscreenIndicator::EdgePlacement({-500, 250}, screen, 50, 40, everywhere);
    ASSERT_TRUE(covered);
    EXPECT_EQ(covered->position, glm::vec2(50, 250)) << "nowhere to go: stays";
}

} // namespace
