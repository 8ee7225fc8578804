#include "engine/ui/OffscreenIndicator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace engine {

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

void OffscreenIndicator::Draw(Renderer& renderer) {
    const Camera* camera = Camera::main();
    if (!camera) return;
    const glm::vec2 screen = TargetSize();
    const float scale = UiScale(screen);
    const glm::vec3 p = camera->WorldToScreenPoint(transform().position());
    const auto placement = EdgePlacement({p.x, p.y}, screen, margin * scale);
    if (!placement) return;
    const float s = size * scale;
    renderer.DrawSprite(sprite, {placement->position.x - s / 2, placement->position.y - s / 2, s, s}, placement->angle,
                        color);
}

} // namespace engine
