/*
 * Draws a rectangle as a flat colour, a sprite, a nine-slice or a radial fill. Draw first fits the
 * rectangle to the sprite's aspect if asked, then cuts it and its uv range to the fill, and last
 * picks the renderer call. A radial fill leaves before these steps and uses the full rectangle.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/render/Renderer.h"
#include "engine/render/Sprites.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Image::SetNativeSize() {
    const glm::vec2 size = Sprites::Size(sprite);
    if (size.x > 0.0f && size.y > 0.0f) rectTransform().sizeDelta = size;
}

void Image::Draw(Renderer& renderer, float alpha) {
    const glm::vec4 c = DrawColor(alpha);
    if (c.a <= 0.0f) return;
    const RectTransform& rt = rectTransform();
    ScreenRect r = rt.ScreenRectangle();
    const float fill = std::clamp(fillAmount, 0.0f, 1.0f);
    if (fillMethod == Fill::Radial) {
        renderer.DrawRadial(sprite, r, fill, c);
        return;
    }
    if (preserveAspect && !sprite.empty()) {
        const float aspect = Sprites::AspectRatio(sprite);
        // A square sprite in a 200x100 rectangle gets w = min(200, 100) = 100 and is centred 50 in
        // from the left.
        const float w = std::min(r.w, r.h * aspect), h = w / aspect;
        r = {r.x + (r.w - w) / 2, r.y + (r.h - h) / 2, w, h};
    }
    ScreenRect uv{0, 0, 1, 1};
    if (fillMethod == Fill::Horizontal) {
        const float w = r.w * fill;
        // At fill 0.25 of a width of 200, filling from the end moves x by 150 and starts uv at
        // 0.75, so the sprite is uncovered in place, not squeezed.
        if (fillFromEnd) r.x += r.w - w, uv.x = 1 - fill;
        r.w = w, uv.w = fill;
    } else if (fillMethod == Fill::Vertical) {
        const float h = r.h * fill;
        if (!fillFromEnd) r.y += r.h - h, uv.y = 1 - fill;
        r.h = h, uv.h = fill;
    }
    if (r.w <= 0.0f || r.h <= 0.0f) return;
    if (sprite.empty()) {
        renderer.FillRect(r, c);
    } else if (type == Type::Sliced) {
        renderer.DrawSliced(sprite, r, sliceBorder, sliceSize * std::abs(rt.PixelScale().y), c);
    } else {
        renderer.DrawSprite(sprite, r, rt.rotation, c, flipX, false, uv);
    }
}

} // namespace engine
