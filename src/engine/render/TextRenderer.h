#pragma once
#include <string>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/render/TextCache.h"

namespace engine {

/// A line of text in the world, centred on its object (a fish's name label), drawn after every sprite
/// in creation order. It follows the object's position and its vertical scale but stays upright.
class TextRenderer : public Component {
public:
    explicit TextRenderer(std::string text = {}, float fontSize = 1.0f);
    ~TextRenderer() override;

    std::string text;                                     ///< UTF-8
    float fontSize = 1.0f;                                ///< em height in world units
    glm::vec4 color{1.0f};                                ///< tint and alpha, 0..1
    float outline = 0.0f;                                 ///< outline width in world units; 0 for none
    glm::vec4 outlineColor{0.043f, 0.118f, 0.247f, 1.0f}; ///< deep water, so labels read over any fish
    Font font = Font::Title;
};

} // namespace engine
