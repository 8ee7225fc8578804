#pragma once
#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

/// A sprite in a rectangle, or a plain colour when `sprite` is empty.
/// - Simple: the sprite stretched over the rectangle (or fitted inside it with `preserveAspect`).
/// - Sliced: nine-sliced for rounded panels and buttons: corners `sliceSize` reference pixels big, taken from
///   the outer `sliceBorder` share of the sprite's height on each side.
/// A fill other than None shows only `fillAmount` (0..1) of it: Horizontal from the left (or the right with
/// `fillFromEnd`), Vertical from the bottom (or the top), Radial clockwise from twelve o'clock. A sliced
/// image fills by shrinking, so a rounded bar keeps its rounded ends.
class Image : public Graphic {
public:
    enum class Type { Simple, Sliced };
    enum class Fill { None, Horizontal, Vertical, Radial };

    std::string sprite;
    Type type = Type::Simple;
    float sliceBorder = 0.25f;
    float sliceSize = 24.0f;
    Fill fillMethod = Fill::None;
    float fillAmount = 1.0f;
    bool fillFromEnd = false;
    bool preserveAspect = false;
    bool flipX = false;

    Image() = default;
    explicit Image(std::string spriteName, glm::vec4 tint = glm::vec4(1.0f)) : sprite(std::move(spriteName)) {
        color = tint;
    }

    /// Resizes the rectangle to the sprite's own size (its view box), in reference pixels.
    void SetNativeSize();

    void Draw(Renderer& renderer, float alpha) override;
};

} // namespace engine
