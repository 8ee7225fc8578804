/*
 * Checks the weighted table from exact lookups up to random draws. Each entry owns as many
 * consecutive numbers as its weight, starting from 0, and a draw picks the owner of a random
 * number below the total. The first two tests cover that layout and its upkeep, the last one the
 * resulting shares.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/Random.h"
#include "game/gamedata/ChanceTable.h"

namespace game {
namespace {

TEST(ChanceTableTest, WeightsOwnConsecutiveNumbersInInsertionOrder) {
    ChanceTable<std::string> table;
    table.AddItem("a", 5);
    table.AddItem("b", 3);
    table.AddItem("c", 2);
    // The weights 5, 3 and 2 give a the numbers 0 to 4, b 5 to 7 and c 8 to 9; numbers outside 0
    // to 9 belong to nobody.
    EXPECT_EQ(table.total, 10);
    struct Case {
        int no;
        std::optional<std::string> entry;
    };
    for (const Case& c : {Case{0, "a"}, Case{4, "a"}, Case{5, "b"}, Case{7, "b"}, Case{8, "c"}, Case{9, "c"},
                          Case{10, std::nullopt}, Case{-1, std::nullopt}})
        EXPECT_EQ(table.GetItem(c.no), c.entry) << c.no;
    EXPECT_FLOAT_EQ(table.GetPercentage("b"), 30.0f);
    EXPECT_EQ(table.GetValue("d"), 0);
}

TEST(ChanceTableTest, AddingTheSameEntryAddsWeightAndNonPositiveWeightsAreIgnored) {
    ChanceTable<int> table;
    table.AddItem(7, 5);
    table.AddItem(7, 3);
    table.AddItem(9, 0);
    table.AddItem(9, -4);
    EXPECT_EQ(table.Count(), 1);
    EXPECT_EQ(table.total, 8);
    EXPECT_EQ(table.GetValue(7), 8);

    ChanceTable<int> copy;
    // The copy starts with an entry of its own, so merging instead of replacing would show as 2
    // entries and a total of 9.
    copy.AddItem(1, 1);
    copy.CopyTable(table);
    EXPECT_EQ(copy.Count(), 1);
    EXPECT_EQ(copy.total, 8);
    copy.ClearTable();
    EXPECT_EQ(copy.total, 0);
    EXPECT_EQ(copy.GetRandomItem(), std::nullopt) << "an empty table draws nothing";
    // With a total of 0 the share is defined as 0 and not as a division by zero.
    EXPECT_FLOAT_EQ(copy.GetPercentage(1), 0.0f);
}

TEST(ChanceTableTest, DrawsFollowTheWeights) {
    ChanceTable<char> table;
    table.AddItem('a', 5);
    table.AddItem('b', 3);
    table.AddItem('c', 2);
    engine::Random random(12345);
    constexpr int kDraws = 20000;
    int counts[3] = {};
    for (int i = 0; i < kDraws; ++i) ++counts[*table.GetRandomItem(random) - 'a'];
    // Each share within 4 standard deviations of its expectation (at most about 0.014 here).
    const double expected[3] = {0.5, 0.3, 0.2};
    for (int i = 0; i < 3; ++i) {
        const double share = static_cast<double>(counts[i]) / kDraws;
        // The tolerance shrinks with the share: c is expected at 0.2 and may be off by about
        // 0.0113.
        EXPECT_NEAR(share, expected[i], 4 * std::sqrt(expected[i] * (1 - expected[i]) / kDraws)) << i;
    }
}

} // namespace
} // namespace game
