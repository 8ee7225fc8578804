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
    const glm::vec2 room = glm::max(centre - glm::vec2(margin), glm::vec2(1.0f));
    // Along the line from the centre toward the object, as far as the inset edge allows.
    const float t =
        std::min(d.x != 0 ? room.x / std::abs(d.x) : INFINITY, d.y != 0 ? room.y / std::abs(d.y) : INFINITY);
    return Placement{centre + d * std::min(t, 1.0f), glm::degrees(std::atan2(-d.y, d.x))};
}

std::optional<OffscreenIndicator::Placement> OffscreenIndicator::EdgePlacement(glm::vec2 point, glm::vec2 screen,
                                                                               float margin, float size,
                                                                               const ScreenRect& keepClear) {
    auto placement = EdgePlacement(point, screen, margin);
    if (!placement) return placement;
    glm::vec2& p = placement->position;
    const float half = size / 2;
    const glm::vec2 low{keepClear.x - half, keepClear.y - half};
    const glm::vec2 high{keepClear.x + keepClear.w + half, keepClear.y + keepClear.h + half};
    if (p.x <= low.x || p.x >= high.x || p.y <= low.y || p.y >= high.y) return placement;
    // A marker on the left or right edge slides up or down; one on the top or bottom edge, sideways.
    const glm::vec2 centre = screen * 0.5f;
    const glm::vec2 room = glm::max(centre - glm::vec2(margin), glm::vec2(1.0f));
    const int axis = std::abs(std::abs(p.x - centre.x) - room.x) < 0.5f ? 1 : 0;
    // To the panel's nearer end that is still on the inset edge; with neither, the marker stays.
    std::optional<float> best;
    for (const float end : {low[axis], high[axis]}) {
        if (std::abs(end - centre[axis]) <= room[axis] &&
            (!best || std::abs(end - p[axis]) < std::abs(*best - p[axis])))
            best = end;
    }
    if (!best) return placement;
    p[axis] = *best;
    placement->angle = glm::degrees(std::atan2(p.y - point.y, point.x - p.x));
    return placement;
}

void OffscreenMarkers::Draw(Renderer& renderer, float alpha) {
    const Camera* camera = Camera::main();
    if (!camera) return;
    const glm::vec2 screen = renderer.OutputSize();
    const float scale = std::abs(rectTransform().PixelScale().y);
    const bool avoid = keepClear && keepClear->gameObject().activeInHierarchy();
    for (const OffscreenIndicator* marker : OffscreenIndicator::Enabled()) {
        const glm::vec3 p = camera->WorldToScreenPoint(marker->transform().position());
        const float s = marker->size * scale;
        const auto placement = avoid ? OffscreenIndicator::EdgePlacement({p.x, p.y}, screen, margin * scale, s,
                                                                         keepClear->ScreenRectangle())
                                     : OffscreenIndicator::EdgePlacement({p.x, p.y}, screen, margin * scale);
        if (!placement) continue;
        glm::vec4 c = marker->color * color;
        c.a *= alpha;
        renderer.DrawSprite(marker->sprite, {placement->position.x - s / 2, placement->position.y - s / 2, s, s},
                            placement->angle, c);
    }
}

} // namespace engine
