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

void OffscreenMarkers::Draw(Renderer& renderer, float alpha) {
    const Camera* camera = Camera::main();
    if (!camera) return;
    const glm::vec2 screen = renderer.OutputSize();
    const float scale = std::abs(rectTransform().PixelScale().y);
    for (const OffscreenIndicator* marker : OffscreenIndicator::Enabled()) {
        const glm::vec3 p = camera->WorldToScreenPoint(marker->transform().position());
        const auto placement = OffscreenIndicator::EdgePlacement({p.x, p.y}, screen, margin * scale);
        if (!placement) continue;
        const float s = marker->size * scale;
        glm::vec4 c = marker->color * color;
        c.a *= alpha;
        renderer.DrawSprite(marker->sprite, {placement->position.x - s / 2, placement->position.y - s / 2, s, s},
                            placement->angle, c);
    }
}

} // namespace engine
