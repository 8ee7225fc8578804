/*
 * Checks a seeded random source for repeatable draws, for the limits of its ranges, and for an
 * even spread. The seeds are fixed, so a given implementation draws the same numbers in each run
 * and the tolerances do not fail now and then by chance. Integer ranges leave out their upper end,
 * while float ranges may return it.
 */
#include "engine/platform/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <vector>

namespace engine {
namespace {

TEST(Random, SameSeedSameDrawsAndReseedRepeats) {
    Random a(1234);
    Random b(1234);
    std::vector<float> first;
    for (int i = 0; i < 100; ++i) {
        const int value = a.RangeInt(-50, 50);
        EXPECT_EQ(value, b.RangeInt(-50, 50));
        EXPECT_EQ(a.RangeFloat(-1.0f, 1.0f), b.RangeFloat(-1.0f, 1.0f));
        first.push_back(a.Value01());
        // The result is dropped, but the draw keeps `b` in step with `a`; without it the next
        // comparison would use different positions in the sequence.
        b.Value01();
    }
    a.Seed(1234);
    EXPECT_EQ(a.GetSeed(), 1234u);
    for (int i = 0; i < 100; ++i) {
        // These two draws are repeated only to bring the generator to the point where each stored
        // Value01 was taken.
        a.RangeInt(-50, 50);
        a.RangeFloat(-1.0f, 1.0f);
        EXPECT_EQ(a.Value01(), first[static_cast<std::size_t>(i)]);
    }
}

struct IntRange {
    int min;
    int maxExclusive;
};

class RandomRangeInt : public ::testing::TestWithParam<IntRange> {};

TEST_P(RandomRangeInt, StaysInsideMinIncludedMaxExcluded) {
    const auto [min, maxExclusive] = GetParam();
    Random random(7);
    for (int i = 0; i < 10000; ++i) {
        const int value = random.RangeInt(min, maxExclusive);
        ASSERT_GE(value, min);
        ASSERT_LT(value, maxExclusive);
    }
}

// The range from INT_MIN to INT_MAX covers 4,294,967,295 values, so computing its width in int
// would overflow. The last range holds a single value, INT_MAX - 1.
INSTANTIATE_TEST_SUITE_P(Ranges, RandomRangeInt,
                         ::testing::Values(IntRange{0, 1}, IntRange{2, 5}, IntRange{-10, -3}, IntRange{-3, 3},
                                           IntRange{0, 1'000'000'007}, IntRange{INT_MIN, INT_MAX},
                                           IntRange{INT_MAX - 1, INT_MAX}));

TEST(Random, EmptyIntRangeGivesMin) {
    Random random(7);
    EXPECT_EQ(random.RangeInt(5, 5), 5);
    // Reversed ends count as an empty range and give the first argument.
    EXPECT_EQ(random.RangeInt(5, 2), 5);
}

TEST(Random, IntRangeIsUniform) {
    Random random(99);
    std::array<int, 3> counts{};
    constexpr int kDraws = 30000;
    // Draws are 2, 3 or 4; subtracting 2 maps them to the indexes 0 to 2.
    for (int i = 0; i < kDraws; ++i) ++counts[static_cast<std::size_t>(random.RangeInt(2, 5) - 2)];
    // Each count must lie within 600 of 10000.
    for (const int count : counts) EXPECT_NEAR(count, kDraws / 3, kDraws / 50);
}

TEST(Random, FloatRangesIncludeBothEnds) {
    Random random(3);
    // Both start outside 0 to 1 on the far side, so the first draw replaces them.
    float lowest = 2.0f;
    float highest = -1.0f;
    for (int i = 0; i < 100000; ++i) {
        const float unit = random.Value01();
        ASSERT_GE(unit, 0.0f);
        ASSERT_LE(unit, 1.0f);
        lowest = std::min(lowest, unit);
        highest = std::max(highest, unit);
        const float ranged = random.RangeFloat(-3.5f, 10.25f);
        ASSERT_GE(ranged, -3.5f);
        ASSERT_LE(ranged, 10.25f);
    }
    EXPECT_LT(lowest, 0.001f);
    EXPECT_GT(highest, 0.999f);
    EXPECT_EQ(random.RangeFloat(4.0f, 4.0f), 4.0f);
}

TEST(Random, ChanceFollowsPercent) {
    Random random(11);
    struct Case {
        float percent;
        double expectedShare;
    };
    for (const Case c : {Case{-5.0f, 0.0}, Case{0.0f, 0.0}, Case{25.0f, 0.25}, Case{50.0f, 0.5}, Case{100.0f, 1.0},
                         Case{150.0f, 1.0}}) {
        constexpr int kDraws = 20000;
        int hits = 0;
        for (int i = 0; i < kDraws; ++i) hits += random.Chance(c.percent) ? 1 : 0;
        // 0.015 of 20000 draws allows 300 hits either way.
        EXPECT_NEAR(static_cast<double>(hits) / kDraws, c.expectedShare, 0.015) << c.percent << "%";
        // The ends must be exact, and percentages outside 0 to 100 act like the nearest end: -5
        // never hits and 150 always does.
        if (c.expectedShare == 0.0 || c.expectedShare == 1.0) {
            EXPECT_EQ(hits, static_cast<int>(c.expectedShare * kDraws)) << c.percent << "%";
        }
    }
}

TEST(Random, DefaultIsOneReseedableInstance) {
    Random& source = Random::Default();
    EXPECT_EQ(&source, &Random::Default());
    source.Seed(42);
    const int first = source.RangeInt(0, 1000);
    Random::Default().Seed(42);
    EXPECT_EQ(Random::Default().RangeInt(0, 1000), first);
}

} // namespace
} // namespace engine
