#pragma once
#include <string>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/ui/Graphic.h"

namespace engine {

/// A label in a rectangle. Sizes are reference pixels. Lines break at "\n" and, with `wrap`, between
/// words that would pass the rectangle's right edge; the block of lines is aligned inside the rectangle.
/// An outline (`outline` wide) or a drop shadow (`shadowOffset`, none when zero) keeps numbers readable
/// over the arena. Texts do not catch pointers unless `raycastTarget` is set.
class Text : public Graphic {
public:
    enum class Vertical { Top, Middle, Bottom };

    std::string text;
    float fontSize = 40.0f;
    Font font = Font::Title;
    TextAlign alignment = TextAlign::Center;
    Vertical verticalAlignment = Vertical::Middle;
    bool wrap = false;
    float lineSpacing = 1.15f; ///< line height in font sizes
    float outline = 0.0f;
    glm::vec4 outlineColor{0.043f, 0.118f, 0.247f, 1.0f};
    glm::vec2 shadowOffset{0.0f};
    glm::vec4 shadowColor{0.0f, 0.0f, 0.0f, 0.5f};

    Text() { raycastTarget = false; }
    explicit Text(std::string label, float size = 40.0f) : Text() {
        text = std::move(label);
        fontSize = size;
    }

    /// The lines as drawn into a rectangle `width` target pixels wide at `pixelSize`.
    static std::vector<std::string> BreakLines(Renderer& renderer, const std::string& text, float pixelSize, Font font,
                                               float width, bool wrap);

    void Draw(Renderer& renderer, float alpha) override;

private:
    // The last breaking, kept while the text and the room stay the same.
    std::string m_BrokenText;
    float m_BrokenWidth = -1.0f, m_BrokenSize = -1.0f;
    std::vector<std::string> m_Lines;
};

} // namespace engine
