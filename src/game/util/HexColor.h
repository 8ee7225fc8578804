#pragma once
#include <glm/glm.hpp>

namespace game {

/// An opaque colour from its 0xRRGGBB form, as the art direction writes colours.
inline glm::vec4 HexColor(unsigned rgb) {
    return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, 1.0f};
}

} // namespace game
