/*
 * Gives graphics their rectangle, looked up on first use and then kept, a default hit test on it,
 * and their final colour.
 */
#include "engine/ui/Graphic.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform& Graphic::rectTransform() const {
    if (!m_Rect) m_Rect = gameObject().GetComponent<RectTransform>();
    if (!m_Rect) throw std::logic_error("a UI graphic needs a RectTransform on " + gameObject().name);
    return *m_Rect;
}

bool Graphic::Hit(glm::vec2 screenPoint) const { return rectTransform().Contains(screenPoint); }

glm::vec4 Graphic::DrawColor(float alpha) const {
    glm::vec4 c = color;
    if (saturation != 1.0f) {
        // Blends towards the colour's luma: pure red at saturation 0.5 has grey 0.299 and becomes
        // about (0.65, 0.15, 0.15).
        const float grey = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
        c = glm::vec4(glm::mix(glm::vec3(grey), glm::vec3(c), saturation), c.a);
    }
    c.a *= alpha * stateAlpha;
    return c;
}

} // namespace engine
