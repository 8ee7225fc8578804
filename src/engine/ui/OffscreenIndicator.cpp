/*
 * Draws a marker at the screen's edge for each enabled indicator whose object projects outside the
 * screen. The shorter EdgePlacement finds the point on the inset edge toward the object; the
 * longer one starts from it, measures that edge as a loop with a single number and slides the
 * marker out of stretches that keep-clear rectangles block. Draw converts sizes and margins to
 * target pixels first, so all the geometry shares one unit. The registry holds plain pointers, so
 * OnEnable and OnDisable must stay paired.
 */
#include "engine/ui/OffscreenIndicator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"

namespace engine {

const SpriteName OffscreenIndicator::kArrowSprite{"Indicator_Arrow"};

namespace {
// A local static is built on first use, so it exists whichever file's code asks for it first.
std::vector<OffscreenIndicator*>& Registry() {
    static std::vector<OffscreenIndicator*> indicators;
    return indicators;
}
} // namespace

const std::vector<OffscreenIndicator*>& OffscreenIndicator::Enabled() { return Registry(); }

void OffscreenIndicator::OnEnable() { Registry().push_back(this); }

void OffscreenIndicator::OnDisable() { std::erase(Registry(), this); }

std::optional<OffscreenIndicator::Placement> OffscreenIndicator::EdgePlacement(glm::vec2 point, glm::vec2 screen,
                                                                               float margin) {
    if (point.x >= 0 && point.x <= screen.x && point.y >= 0 && point.y <= screen.y) return std::nullopt;
    const glm::vec2 centre = screen * 0.5f;
    const glm::vec2 d = point - centre;
    // The room is kept at 1 pixel or more, so a margin larger than half the screen cannot turn the
    // edge inside out.
    const glm::vec2 room = glm::max(centre - glm::vec2(margin), glm::vec2(1.0f));
    // Along the line from the centre toward the object, as far as the inset edge allows.
    const float t =
        std::min(d.x != 0 ? room.x / std::abs(d.x) : INFINITY, d.y != 0 ? room.y / std::abs(d.y) : INFINITY);
    // On a 1920 × 1080 screen with margin 48, the point (2960, 540) gives d = (2000, 0), room
    // (912, 492) and t = 0.456, so the marker sits at (1872, 540) with angle 0. The y sign flips
    // because screen y runs down while the angle is counter-clockwise.
    return Placement{centre + d * std::min(t, 1.0f), glm::degrees(std::atan2(-d.y, d.x))};
}

std::optional<OffscreenIndicator::Placement> OffscreenIndicator::EdgePlacement(glm::vec2 point, glm::vec2 screen,
                                                                               float margin, float size,
                                                                               std::span<const ScreenRect> keepClear) {
    auto placement = EdgePlacement(point, screen, margin);
    if (!placement) return placement;
    // The inset edge as one loop, measured clockwise from its top left corner.
    const glm::vec2 centre = screen * 0.5f;
    // Must be the same room as in the other overload, or the marker would not lie on this loop.
    const glm::vec2 room = glm::max(centre - glm::vec2(margin), glm::vec2(1.0f));
    const glm::vec2 lo = centre - room, hi = centre + room;
    const float w = hi.x - lo.x, h = hi.y - lo.y, loop = 2 * (w + h);
    // Distance along the loop: top, right, bottom, then left. The half pixel absorbs rounding in
    // the position. With lo (48, 48) and w 1824, the point (1872, 540) is at 1824 + 492 = 2316.
    const auto along = [&](glm::vec2 p) {
        if (p.y <= lo.y + 0.5f) return p.x - lo.x;
        if (p.x >= hi.x - 0.5f) return w + p.y - lo.y;
        if (p.y >= hi.y - 0.5f) return w + h + hi.x - p.x;
        return 2 * w + h + hi.y - p.y;
    };
    // The inverse of `along`. The double fmod also wraps negative distances: -100 on a loop of
    // 5616 becomes 5516, 100 pixels below the top left corner on the left side.
    const auto at = [&](float s) {
        s = std::fmod(std::fmod(s, loop) + loop, loop);
        if (s <= w) return glm::vec2(lo.x + s, lo.y);
        if (s <= w + h) return glm::vec2(hi.x, lo.y + s - w);
        if (s <= 2 * w + h) return glm::vec2(hi.x - (s - w - h), hi.y);
        return glm::vec2(lo.x, hi.y - (s - 2 * w - h));
    };

    // The stretches of the loop that a marker centred there would overlap a rectangle on, each once more a
    // loop before and after, so stretches meet across the loop's start.
    std::vector<std::pair<float, float>> covered;
    const auto cover = [&](float from, float to) {
        // A rectangle can cross a side's line yet lie beyond the side's ends; clipping then leaves
        // an empty range.
        if (from >= to) return;
        for (const float shift : {-loop, 0.0f, loop}) covered.emplace_back(from + shift, to + shift);
    };
    // Growing each rectangle by half the marker lets the marker be tested as a single point.
    const float half = size / 2;
    for (const ScreenRect& r : keepClear) {
        const glm::vec2 a{r.x - half, r.y - half}, b{r.x + r.w + half, r.y + r.h + half};
        const float x0 = std::max(a.x, lo.x), x1 = std::min(b.x, hi.x);
        const float y0 = std::max(a.y, lo.y), y1 = std::min(b.y, hi.y);
        if (a.y < lo.y && lo.y < b.y) cover(x0 - lo.x, x1 - lo.x);
        if (a.x < hi.x && hi.x < b.x) cover(w + y0 - lo.y, w + y1 - lo.y);
        // The bottom side runs right to left, so the right end x1 gives the smaller distance. The
        // left side swaps its ends likewise.
        if (a.y < hi.y && hi.y < b.y) cover(w + h + hi.x - x1, w + h + hi.x - x0);
        if (a.x < lo.x && lo.x < b.x) cover(2 * w + h + hi.y - y1, 2 * w + h + hi.y - y0);
    }
    const float s = along(placement->position);
    // The ends of a stretch count as free, so a marker moved to one just touches the rectangle.
    if (std::none_of(covered.begin(), covered.end(), [&](const auto& c) { return c.first < s && s < c.second; }))
        return placement;
    // Grow the covered stretch around the marker over every stretch that meets it.
    float from = s, to = s;
    // Passes repeat because a grown stretch may reach one that was skipped earlier. A marker at
    // 100 with stretches 50 to 150 and 150 to 200 ends with 50 to 200 and moves to 50, the nearer
    // end.
    for (bool grown = true; grown && to - from < loop;) {
        grown = false;
        for (const auto& [c0, c1] : covered) {
            if (c0 > to || c1 < from || (c0 >= from && c1 <= to)) continue;
            from = std::min(from, c0);
            to = std::max(to, c1);
            grown = true;
        }
    }
    if (to - from >= loop) return placement;
    placement->position = at(s - from <= to - s ? from : to);
    const glm::vec2 p = placement->position;
    // The marker has left the line from the centre, so its angle is taken anew from where it now
    // sits.
    placement->angle = glm::degrees(std::atan2(p.y - point.y, point.x - p.x));
    return placement;
}

namespace {
// A node's rectangle grown over its active children's, on screen.
ScreenRect Bounds(const RectTransform& node) {
    const ScreenRect r = node.ScreenRectangle();
    glm::vec2 lo{r.x, r.y}, hi{r.x + r.w, r.y + r.h};
    for (const Transform* child : node.transform().children()) {
        const auto* rt = child->gameObject().GetComponent<RectTransform>();
        if (!rt || !child->gameObject().activeSelf()) continue;
        // The recursion takes in grandchildren that stick out of their own parents.
        const ScreenRect c = Bounds(*rt);
        lo = glm::min(lo, glm::vec2(c.x, c.y));
        hi = glm::max(hi, glm::vec2(c.x + c.w, c.y + c.h));
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}
} // namespace

void OffscreenMarkers::Draw(Renderer& renderer, float alpha) {
    const Camera* camera = Camera::main();
    if (!camera) return;
    const glm::vec2 screen = renderer.OutputSize();
    const float scale = std::abs(rectTransform().PixelScale().y);
    std::vector<ScreenRect> clear;
    for (const RectTransform* node : keepClear)
        if (node && node->gameObject().activeInHierarchy()) clear.push_back(Bounds(*node));
    for (const OffscreenIndicator* marker : OffscreenIndicator::Enabled()) {
        const glm::vec3 p = camera->WorldToScreenPoint(marker->transform().position());
        const float s = marker->size * scale;
        const auto placement = OffscreenIndicator::EdgePlacement({p.x, p.y}, screen, margin * scale, s, clear);
        if (!placement) continue;
        glm::vec4 c = marker->color * color;
        c.a *= alpha;
        // The placement is the marker's centre, while the sprite's rectangle starts at its top
        // left corner.
        renderer.DrawSprite(marker->sprite, {placement->position.x - s / 2, placement->position.y - s / 2, s, s},
                            placement->angle, c);
    }
}

} // namespace engine
