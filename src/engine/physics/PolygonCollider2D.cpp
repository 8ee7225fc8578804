/*
 * Holds the raw points and hands them to the collider base shifted by offset, rebuilding only
 * after a change.
 */
#include "engine/physics/PolygonCollider2D.h"

namespace engine {

void PolygonCollider2D::SetPoints(std::vector<glm::vec2> points) {
    m_Points = std::move(points);
    m_PointsChanged = true;
}

// Comparing with the offset last built catches direct writes to offset.
bool PolygonCollider2D::OutlineChanged() const { return m_PointsChanged || offset != m_BuiltOffset; }

void PolygonCollider2D::BuildOutline(Outline& out) {
    m_PointsChanged = false;
    m_BuiltOffset = offset;
    out.isCircle = false;
    out.points.clear();
    for (const glm::vec2& p : m_Points) out.points.push_back(p + offset);
}

} // namespace engine
