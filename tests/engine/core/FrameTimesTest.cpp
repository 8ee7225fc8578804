/*
 * Feeds frame durations in seconds and checks the count, mean and percentiles in milliseconds,
 * including the zeros given before any frame.
 */
#include "engine/core/FrameTimes.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(FrameTimesTest, MeanAndTailOfTheFramesInConstantMemory) {
    FrameTimes times;
    EXPECT_EQ(times.MeanMs(), 0.0);
    EXPECT_EQ(times.PercentileMs(0.99), 0.0);
    for (int i = 0; i < 99; ++i) times.Add(0.004); // 4 ms
    times.Add(0.5);                                // one stall of 500 ms: beyond the histogram
    EXPECT_EQ(times.Count(), 100u);
    EXPECT_NEAR(times.MeanMs(), (99 * 4.0 + 500.0) / 100.0, 1e-9);
    EXPECT_NEAR(times.PercentileMs(0.5), 4.0, 0.011);
    EXPECT_NEAR(times.PercentileMs(0.99), 4.0, 0.011);
    // The stall enters the mean in full, (396 + 500) / 100 = 8.96 ms, but the top percentile stops
    // at 100 ms.
    EXPECT_NEAR(times.PercentileMs(1.0), 100.0, 1e-9);
}

} // namespace
} // namespace engine
