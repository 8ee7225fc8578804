#pragma once
#include <string>

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

/// Draws one sprite centred on its object, through the main camera.
///
/// Size: `size` is the sprite's height in world units before the object's scale; its width follows the
/// sprite's own aspect ratio (Sprites::AspectRatio), so a 2:1 fish with size 1 covers 2 × 1 units.
/// The object's whole world transform applies: position, rotation and scale, a negative scale mirroring
/// the sprite (a fish pivot with y scale −1 swims right way up when facing left).
/// Sprites are drawn by ascending `sortingOrder`, then in creation order; later ones cover earlier ones.
class SpriteRenderer : public Component {
public:
    explicit SpriteRenderer(std::string sprite = {}, float size = 1.0f);
    ~SpriteRenderer() override;

    std::string sprite;    ///< name of the SVG under assets/sprites, without extension
    float size = 1.0f;     ///< height in world units
    glm::vec4 color{1.0f}; ///< tint and alpha, 0..1
    bool flipX = false;    ///< mirror left-right, about the sprite's centre
    bool flipY = false;    ///< mirror top-bottom
    int sortingOrder = 0;
    /// Texture offset in widths and heights of the sprite, as a material's texture offset: the picture
    /// wraps round, so a growing x scrolls it left endlessly (water flow). Positive y scrolls it down.
    glm::vec2 uvOffset{0.0f};
};

} // namespace engine
