/*
 * Breaks a label into lines and draws them as an aligned block, with an optional shadow under each
 * line. Draw scales the reference sizes to target pixels before measuring, so breaking happens at
 * the size actually drawn. The broken lines are kept between draws, since wrapping measures text
 * repeatedly.
 */
#include "engine/ui/Text.h"

#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {

// Each "\n" ends a paragraph, and empty paragraphs are kept: "a\n" gives "a" and an empty line,
// and an empty text gives one empty line.
std::vector<std::string> Text::BreakLines(Renderer& renderer, const std::string& text, float pixelSize, Font font,
                                          float width, bool wrap) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find('\n', start);
        const std::string paragraph = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!wrap || renderer.MeasureText(paragraph, pixelSize, font).x <= width) {
            lines.push_back(paragraph);
        } else {
            // Greedy: as many words as fit; a word wider than the room gets a line of its own.
            std::string line;
            std::size_t at = 0;
            while (at < paragraph.size()) {
                std::size_t next = paragraph.find(' ', at);
                if (next == std::string::npos) next = paragraph.size();
                const std::string word = paragraph.substr(at, next - at);
                const std::string candidate = line.empty() ? word : line + " " + word;
                // The candidate is measured whole, spaces included. If "one two" fits but "one two
                // three" does not, "one two" is stored and "three" starts the next line. The check
                // for an empty line keeps an overlong word from pushing a blank line ahead of
                // itself.
                if (!line.empty() && renderer.MeasureText(candidate, pixelSize, font).x > width) {
                    lines.push_back(line);
                    line = word;
                } else {
                    line = candidate;
                }
                at = next + 1;
            }
            lines.push_back(line);
        }
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return lines;
}

void Text::Draw(Renderer& renderer, float alpha) {
    if (text.empty()) return;
    const glm::vec4 c = DrawColor(alpha);
    if (c.a <= 0.0f) return;
    const RectTransform& rt = rectTransform();
    const ScreenRect r = rt.ScreenRectangle();
    const float scale = std::abs(rt.PixelScale().y);
    const float px = fontSize * scale;
    if (px < 1.0f) return;
    if (text != m_BrokenText || r.w != m_BrokenWidth || px != m_BrokenSize) {
        m_Lines = BreakLines(renderer, text, px, font, r.w, wrap);
        m_BrokenText = text;
        m_BrokenWidth = r.w;
        m_BrokenSize = px;
    }
    const float lineHeight = px * lineSpacing;
    const float block = lineHeight * static_cast<float>(m_Lines.size());
    // y marks the middle of a line's slot, hence the half line. Two lines of 20 in a rectangle 100
    // high start at 10 for Top, 40 for Middle and 70 for Bottom, relative to r.y.
    float y = r.y + lineHeight / 2.0f;
    if (verticalAlignment == Vertical::Middle) y += (r.h - block) / 2.0f;
    if (verticalAlignment == Vertical::Bottom) y += r.h - block;
    const float x = alignment == TextAlign::Left ? r.x : alignment == TextAlign::Right ? r.x + r.w : r.x + r.w / 2;
    TextStyle style{.size = px, .color = c, .align = alignment, .outline = outline * scale, .font = font};
    style.outlineColor = outlineColor;
    TextStyle shadow = style;
    // The shadow's alpha is multiplied by the text's, so both fade together: 0.5 under text at
    // half alpha becomes 0.25.
    shadow.color = shadowColor * glm::vec4(1, 1, 1, c.a);
    shadow.outline = 0.0f;
    const bool hasShadow = shadowOffset != glm::vec2(0.0f);
    for (const std::string& line : m_Lines) {
        // The shadow goes first so that the line covers it.
        if (hasShadow) renderer.DrawText(line, glm::vec2(x, y) + shadowOffset * scale, shadow);
        renderer.DrawText(line, {x, y}, style);
        y += lineHeight;
    }
}

} // namespace engine
