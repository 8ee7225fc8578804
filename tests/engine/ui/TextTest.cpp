/*
 * Checks how Text::BreakLines splits a string, measuring with an offscreen renderer and drawing
 * nothing. Newlines split with wrapping off, and wrapping also breaks between words at the given
 * width.
 */
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {
namespace {

TEST(TextTest, BreaksAtNewlinesAndWithWrapBetweenWordsThatPassTheEdge) {
    auto renderer = Renderer::CreateOffscreen(200, 100);
    const float size = 20.0f;
    const std::string text = "one two three four five six seven eight nine ten";
    // Measured rather than fixed, so the test does not depend on the font's metrics. The extra
    // pixel keeps rounding from pushing "three" to the next line.
    const float width = renderer->MeasureText("one two three", size, Font::Body).x + 1.0f;

    using Lines = std::vector<std::string>;
    EXPECT_EQ(Text::BreakLines(*renderer, "a\nb", size, Font::Body, 1000, false), (Lines{"a", "b"}));
    EXPECT_EQ(Text::BreakLines(*renderer, text, size, Font::Body, width, false), (Lines{text})) << "no wrap";
    const Lines wrapped = Text::BreakLines(*renderer, text, size, Font::Body, width, true);
    ASSERT_GT(wrapped.size(), 3u);
    EXPECT_EQ(wrapped.front(), "one two three");
    std::string joined;
    // Joining the lines with single spaces must give the text back, so a break swallows exactly
    // the space it replaces.
    for (const std::string& line : wrapped) {
        EXPECT_LE(renderer->MeasureText(line, size, Font::Body).x, width) << line;
        joined += (joined.empty() ? "" : " ") + line;
    }
    EXPECT_EQ(joined, text) << "no word lost";
    // A word wider than the room gets a line of its own rather than being lost.
    EXPECT_EQ(Text::BreakLines(*renderer, "a unbreakablewordhere b", size, Font::Body, 30, true),
              (Lines{"a", "unbreakablewordhere", "b"}));
}

} // namespace
} // namespace engine
