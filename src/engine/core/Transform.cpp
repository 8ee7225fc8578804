#define GLM_ENABLE_EXPERIMENTAL
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <glm/gtx/euler_angles.hpp>
#include <glm/gtx/matrix_decompose.hpp>

#include "engine/core/GameObject.h"

namespace engine {

namespace {
float Wrap360(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d < 0.0f) d += 360.0f;
    if (d >= 360.0f - 1e-4f) d = 0.0f; // keep 359.99998 from a round trip from reading as a full turn
    return d;
}
} // namespace

// Rotation order: z first, then x, then y (the convention the game's angles are written in).
glm::quat Transform::FromEuler(const glm::vec3& d) {
    const glm::vec3 r = glm::radians(d);
    return glm::quat_cast(glm::eulerAngleYXZ(r.y, r.x, r.z));
}

glm::vec3 Transform::ToEuler(const glm::quat& q) {
    float y = 0, x = 0, z = 0;
    glm::extractEulerAngleYXZ(glm::mat4_cast(glm::normalize(q)), y, x, z);
    return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

glm::vec3 Transform::localEulerAngles() const { return ToEuler(localRotation); }
void Transform::SetLocalEulerAngles(const glm::vec3& degrees) { localRotation = FromEuler(degrees); }

glm::mat4 Transform::localToWorld() const {
    // Translation × rotation × scale written out: the rotation's columns scaled, the position in the last
    // column. The same numbers as the three matrix products, without them (this is the busiest call of a
    // crowded frame).
    glm::mat4 local = glm::mat4_cast(localRotation);
    local[0] *= localScale.x;
    local[1] *= localScale.y;
    local[2] *= localScale.z;
    local[3] = glm::vec4(localPosition, 1.0f);
    return m_Parent ? m_Parent->localToWorld() * local : local;
}

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
    return glm::vec3(localToWorld() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::position() const { return m_Parent ? m_Parent->TransformPoint(localPosition) : localPosition; }

void Transform::SetPosition(const glm::vec3& world) {
    localPosition = m_Parent ? glm::vec3(glm::inverse(m_Parent->localToWorld()) * glm::vec4(world, 1.0f)) : world;
}

glm::quat Transform::rotation() const { return m_Parent ? m_Parent->rotation() * localRotation : localRotation; }

void Transform::SetRotation(const glm::quat& world) {
    localRotation = m_Parent ? glm::inverse(m_Parent->rotation()) * world : world;
}

glm::vec3 Transform::eulerAngles() const { return ToEuler(rotation()); }
void Transform::SetEulerAngles(const glm::vec3& degrees) { SetRotation(FromEuler(degrees)); }

glm::vec3 Transform::lossyScale() const { return m_Parent ? m_Parent->lossyScale() * localScale : localScale; }

glm::vec3 Transform::right() const { return rotation() * glm::vec3(1, 0, 0); }
glm::vec3 Transform::up() const { return rotation() * glm::vec3(0, 1, 0); }

void Transform::DetachFromParent() {
    if (!m_Parent) return;
    auto& siblings = m_Parent->m_Children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    m_Parent = nullptr;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == m_Parent || newParent == this || (newParent && newParent->IsChildOf(*this))) return;
    const bool wasActive = m_GameObject->activeInHierarchy();
    const glm::vec3 pos = position();
    const glm::quat rot = rotation();
    const glm::vec3 scale = lossyScale();
    DetachFromParent();
    m_Parent = newParent;
    if (newParent) newParent->m_Children.push_back(this);
    if (worldPositionStays) {
        SetPosition(pos);
        SetRotation(rot);
        const glm::vec3 parentScale = newParent ? newParent->lossyScale() : glm::vec3(1.0f);
        for (int i = 0; i < 3; ++i) localScale[i] = parentScale[i] != 0.0f ? scale[i] / parentScale[i] : scale[i];
    }
    m_GameObject->OnHierarchyActiveMaybeChanged(wasActive);
}

void Transform::SetAsLastSibling() {
    if (!m_Parent) return;
    auto& siblings = m_Parent->m_Children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    siblings.push_back(this);
}

Transform* Transform::Find(std::string_view childName) const {
    for (Transform* c : m_Children)
        if (c->m_GameObject->name == childName) return c;
    return nullptr;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->m_Parent)
        if (t == &ancestor) return true;
    return false;
}

} // namespace engine
