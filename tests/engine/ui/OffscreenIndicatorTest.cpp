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
    for (const Case& c : {Case{{2000, 250}, {950, 250}, 0}, Case{{500, -1000}, {500, 50}, 90},
                          Case{{-500, 250}, {50, 250}, 180}, Case{{500, 3000}, {500, 450}, -90},
                          Case{{1500, 750}, {900, 450}, -26.565f}}) {
        const auto p = OffscreenIndicator::EdgePlacement(c.point, screen, 50);
        ASSERT_TRUE(p) << c.point.x << "," << c.point.y;
        EXPECT_NEAR(p->position.x, c.position.x, 0.01f);
        EXPECT_NEAR(p->position.y, c.position.y, 0.01f);
        EXPECT_NEAR(std::remainder(p->angle - c.angle, 360.0f), 0.0f, 0.01f);
    }
    EXPECT_FALSE(OffscreenIndicator::EdgePlacement({10, 490}, screen, 50));
}

} // namespace
