/*
 * Checks reading numbers from text and writing floats as text. A text must be a number from its
 * first to its last character, and what FixedText writes must read back as the same float.
 */
#include "engine/platform/FloatText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace engine {
namespace {

// The same table holds for the standard's conversions and for the C library's (the browser's build).
TEST(FloatTextTest, ReadsWholeTextsAsFromCharsDoes) {
    const struct {
        const char* text;
        std::optional<double> value;
    } cases[] = {
        {"1.5", 1.5},   {"-0.25", -0.25}, {"3", 3.0}, {"1e3", 1000.0}, {".5", 0.5}, {"", std::nullopt},
        {" 1", std::nullopt},  {"+1", std::nullopt}, {"1 ", std::nullopt}, {"0x10", std::nullopt},
        {"-0x1", std::nullopt}, {"--1", std::nullopt}, {"1.5kg", std::nullopt}, {"1e999", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DoubleFromText(c.text), c.value) << '"' << c.text << '"';
        const std::optional<float> single = FloatFromText(c.text);
        // The float reader has to accept and refuse the same texts as the double reader.
        EXPECT_EQ(single.has_value(), c.value.has_value()) << '"' << c.text << '"';
        if (single && c.value) {
            EXPECT_FLOAT_EQ(*single, static_cast<float>(*c.value));
        }
    }
    // Infinity is accepted when spelled out, whereas 1e999 above is refused as overflow. A refusal
    // would become 0 here and fail.
    EXPECT_TRUE(std::isinf(DoubleFromText("inf").value_or(0)));
}

TEST(FloatTextTest, WritesTheShortestFixedTextThatReadsBack) {
    const struct {
        float value;
        const char* text;
    } cases[] = {{0.1f, "0.1"}, {1.5f, "1.5"}, {-2.0f, "-2"}, {100.0f, "100"}, {0.3333333f, "0.3333333"},
                 {16777216.0f, "16777216"}, {1e-3f, "0.001"}};
    for (const auto& c : cases) EXPECT_EQ(FixedText(c.value), c.text) << c.value;
    // The smallest normal float, about 1.18e-38, needs a long run of zeros in fixed notation and
    // must still survive exactly.
    EXPECT_EQ(FloatFromText(FixedText(std::numeric_limits<float>::min())), std::numeric_limits<float>::min());
}

} // namespace
} // namespace engine
