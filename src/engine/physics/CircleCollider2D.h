#pragma once
#include "engine/physics/Collider2D.h"

namespace engine {

/// A circle around `offset`. Under a non-uniform scale it keeps its round shape, sized by the larger axis.
class CircleCollider2D : public Collider2D {
public:
    float radius = 0.5f;

protected:
    bool OutlineChanged() const override;
    void BuildOutline(Outline& out) override;

private:
    float m_BuiltRadius = -1.0f;
    glm::vec2 m_BuiltOffset{0.0f};
};

} // namespace engine
