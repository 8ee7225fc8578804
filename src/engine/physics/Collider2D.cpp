#include "engine/physics/Collider2D.h"

#include <box2d/box2d.h>

#include "engine/physics/Physics2D.h"

namespace engine {

namespace {
std::uint64_t NextSerial() {
    static std::uint64_t next = 1;
    return next++;
}
} // namespace

Collider2D::Collider2D() : m_Serial(NextSerial()) {}

Collider2D::~Collider2D() {
    if (m_Physics) m_Physics->Forget(*this);
}

// Without a Physics2D (a test that needs none) the collider stays out of physics until it is enabled again.
void Collider2D::OnEnable() {
    if (Physics2D::HasCurrent()) Physics2D::Current().Register(*this);
}

void Collider2D::OnDisable() {
    if (m_Physics) m_Physics->Unregister(*this);
}

void Collider2D::OnDestroy() {
    if (m_Physics) m_Physics->Forget(*this);
}

void Collider2D::OnTransformChanged() {
    if (!m_Physics || m_Moved) return;
    m_Physics->m_Moved.push_back(this);
    m_Moved = true;
}

bool Collider2D::OverlapPoint(glm::vec2 point) {
    if (!m_Physics || m_Index == kUnregistered) return false;
    m_Physics->Sync(*this);
    for (const b2Fixture* f = m_Body->GetFixtureList(); f; f = f->GetNext())
        if (f->TestPoint(b2Vec2(point.x, point.y))) return true;
    return false;
}

} // namespace engine
