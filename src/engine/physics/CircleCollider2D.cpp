/*
 * Supplies a circle outline in local space; Physics2D's Reshape scales it and drops radii below
 * kMinRadius.
 */
#include "engine/physics/CircleCollider2D.h"

namespace engine {

bool CircleCollider2D::OutlineChanged() const { return radius != m_BuiltRadius || offset != m_BuiltOffset; }

void CircleCollider2D::BuildOutline(Outline& out) {
    m_BuiltRadius = radius;
    m_BuiltOffset = offset;
    out.isCircle = true;
    out.centre = offset;
    out.radius = radius;
}

} // namespace engine
