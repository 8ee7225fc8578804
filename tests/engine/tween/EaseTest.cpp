/*
 * Pins down the easing function at its ends, outside its range and at chosen points between. The
 * first test walks the enum by number, so it covers the curves lying between Linear and Flash in
 * declaration order.
 */
#include "engine/tween/Ease.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace engine {
namespace {

// Screens pick a curve by number; these three must keep theirs.
static_assert(int(Ease::Linear) == 1 && int(Ease::InSine) == 2 && int(Ease::OutSine) == 3);

TEST(EaseTest, EveryCurveStartsAtZeroAndEndsAtOneExactly) {
    for (int i = int(Ease::Linear); i <= int(Ease::Flash); ++i) {
        const Ease ease = Ease(i);
        EXPECT_EQ(EaseValue(ease, 0.0f), 0.0f) << "curve " << i;
        EXPECT_EQ(EaseValue(ease, 1.0f), 1.0f) << "curve " << i;
        // Times outside 0 to 1 are held at the nearer end, so a late frame cannot carry a value
        // past its target.
        EXPECT_EQ(EaseValue(ease, -0.5f), 0.0f) << "curve " << i;
        EXPECT_EQ(EaseValue(ease, 2.0f), 1.0f) << "curve " << i;
    }
}

TEST(EaseTest, KnownValuesInBetween) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // The expected values follow from the formulas: OutQuad at 0.5 is 1 - 0.5² = 0.75, and
    // InOutQuad at 0.25 is 2 × 0.25² = 0.125. The Back curves leave the range 0 to 1 on purpose.
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.25f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InSine, 0.5f, 0.29289f},
        {Ease::OutSine, 0.5f, 0.70711f},
        {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutBack, 0.5f, 1.0876975f},
        // The flash curve touches the end at a fifth and three fifths, and falls back to 0.4 and 0.8 between.
        {Ease::Flash, 0.2f, 1.0f},
        {Ease::Flash, 0.4f, 0.4f},
        {Ease::Flash, 0.6f, 1.0f},
        {Ease::Flash, 0.8f, 0.8f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(EaseValue(c.ease, c.t), c.expected, 1e-4f) << "curve " << int(c.ease) << " at " << c.t;
    }
}

TEST(EaseTest, FlashStaysWithinStartAndEnd) {
    for (int i = 0; i <= 1000; ++i) {
        const float v = EaseValue(Ease::Flash, float(i) / 1000.0f);
        EXPECT_GE(v, 0.0f);
        EXPECT_LE(v, 1.0f);
    }
}

} // namespace
} // namespace engine
