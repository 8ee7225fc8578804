#pragma once
#include "engine/physics/Collider2D.h"

namespace engine {

/// A rectangle of `size` (full width and height) centred on `offset`.
class BoxCollider2D : public Collider2D {
public:
    glm::vec2 size{1.0f};

protected:
    bool OutlineChanged() const override;
    void BuildOutline(Outline& out) override;

private:
    glm::vec2 m_BuiltSize{-1.0f};
    glm::vec2 m_BuiltOffset{0.0f};
};

} // namespace engine
