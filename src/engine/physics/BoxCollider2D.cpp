/*
 * Supplies a rectangle's four local corners to Physics2D's sync, which applies the object's scale
 * afterwards.
 */
#include "engine/physics/BoxCollider2D.h"

namespace engine {

bool BoxCollider2D::OutlineChanged() const { return size != m_BuiltSize || offset != m_BuiltOffset; }

void BoxCollider2D::BuildOutline(Outline& out) {
    m_BuiltSize = size;
    m_BuiltOffset = offset;
    // A negative size only reorders the corners, and ConvexHull sorts them anyway.
    const glm::vec2 h = size * 0.5f;
    out.isCircle = false;
    out.points = {offset + glm::vec2(-h.x, -h.y), offset + glm::vec2(h.x, -h.y), offset + glm::vec2(h.x, h.y),
                  offset + glm::vec2(-h.x, h.y)};
}

} // namespace engine
