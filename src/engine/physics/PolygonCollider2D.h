#pragma once
#include <vector>

#include "engine/physics/Collider2D.h"

namespace engine {

/// A convex outline through `points` (object-local, shifted by `offset`). A concave outline is replaced by
/// its convex hull. Any number of points is fine: hulls of more than eight corners are split into pieces,
/// and touching several pieces of one collider still counts as one overlap.
class PolygonCollider2D : public Collider2D {
public:
    const std::vector<glm::vec2>& points() const { return m_Points; }
    void SetPoints(std::vector<glm::vec2> points);

protected:
    bool OutlineChanged() const override;
    void BuildOutline(Outline& out) override;

private:
    std::vector<glm::vec2> m_Points;
    bool m_PointsChanged = true;
    glm::vec2 m_BuiltOffset{0.0f};
};

} // namespace engine
