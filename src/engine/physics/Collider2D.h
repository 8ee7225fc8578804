#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

class b2Body;

namespace engine {

class Physics2D;

/// A 2D shape on its object, taking the object's world position, rotation and scale (rotations about x or
/// y flatten or mirror it, as they do to the picture). While enabled and active it is a sensor in the current
/// Physics2D; disabled, it touches and reports nothing. A move or a scale change applies at the next step or
/// query; a change of its fields (size, offset, trigger) or its object's layer at the next step, or at the
/// next query when made in the frame it was enabled. A collider whose size is zero, or whose outline has no
/// area, touches nothing.
class Collider2D : public Component, private TransformObserver {
public:
    ~Collider2D() override;

    bool isTrigger = true;  ///< a pair reports only if one of the two is a trigger
    glm::vec2 offset{0.0f}; ///< the shape's centre in the object's local space

    /// Whether the world point lies inside the shape, at the object's current transform.
    bool OverlapPoint(glm::vec2 point);

protected:
    /// The shape in the object's local space: a circle, or the convex hull of points.
    struct Outline {
        bool isCircle = false;
        glm::vec2 centre{0.0f};
        float radius = 0.0f;
        std::vector<glm::vec2> points;
    };
    /// Whether the shape's own fields changed since the last BuildOutline.
    virtual bool OutlineChanged() const = 0;
    /// Writes the local outline and remembers the fields it was made from.
    virtual void BuildOutline(Outline& out) = 0;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    Collider2D();

private:
    friend class Physics2D;
    static constexpr std::size_t kUnregistered = static_cast<std::size_t>(-1);

    void OnTransformChanged() override;

    std::uint64_t m_Serial;      // creation order, which orders trigger deliveries
    std::uint32_t m_Enables = 0; // counts registrations, so a delivery never reaches a later enabling
    Physics2D* m_Physics = nullptr;
    b2Body* m_Body = nullptr;
    std::size_t m_Index = kUnregistered; // in Physics2D's enabled list

    // What the body was last synced to.
    bool m_Synced = false;
    bool m_Moved = false; // in Physics2D's list of colliders to sync before the next query
    glm::vec2 m_AxisX{0.0f}, m_AxisY{0.0f}, m_Origin{0.0f}; // world matrix columns, projected on the plane
    glm::vec3 m_Shape{0.0f};                                // body-space linear map: x scale, shear, y scale
    int m_Layer = 0;
    bool m_Trigger = true;
    std::uint32_t m_FilterVersion = 0;
};

} // namespace engine
