/*
 * Stores position, rotation and scale relative to the parent and derives the world values through
 * the parent chain. World setters convert into the parent's space and end in the local setters,
 * which call Invalidate to mark the subtree dirty and tell observers. localToWorld rebuilds a
 * matrix on the first read after that, parents first. SetParent reads the world pose before the
 * old link is cut and converts it back under the new parent.
 */
#define GLM_ENABLE_EXPERIMENTAL
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <glm/gtx/euler_angles.hpp>
#include <glm/gtx/matrix_decompose.hpp>

#include "engine/core/GameObject.h"

namespace engine {

namespace {
// Brings an angle into [0, 360): -90 becomes 270 and 725 becomes 5. fmod keeps the sign of its
// input, hence the added turn.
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

// Extracts in the same Y-X-Z order that FromEuler builds, so a rotation made from z = -90 reads
// back as z = 270.
glm::vec3 Transform::ToEuler(const glm::quat& q) {
    float y = 0, x = 0, z = 0;
    glm::extractEulerAngleYXZ(glm::mat4_cast(glm::normalize(q)), y, x, z);
    return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

glm::vec3 Transform::localEulerAngles() const { return ToEuler(m_LocalRotation); }
void Transform::SetLocalEulerAngles(const glm::vec3& degrees) { SetLocalRotation(FromEuler(degrees)); }

// Setting the value a transform already has is no move: nothing below it is invalidated.
void Transform::SetLocalPosition(const glm::vec3& local) {
    if (local == m_LocalPosition) return;
    m_LocalPosition = local;
    Invalidate();
}

void Transform::SetLocalRotation(const glm::quat& local) {
    if (local == m_LocalRotation) return;
    m_LocalRotation = local;
    Invalidate();
}

void Transform::SetLocalScale(const glm::vec3& local) {
    if (local == m_LocalScale) return;
    m_LocalScale = local;
    Invalidate();
}

void Transform::Invalidate() {
    if (m_WorldDirty) return; // so is everything below, and its observers were told
    m_WorldDirty = true;
    // OnTransformChanged must not add or remove observers of this transform, because this loop is
    // walking that vector.
    for (TransformObserver* o : m_Observers) o->OnTransformChanged();
    for (Transform* child : m_Children) child->Invalidate();
}

void Transform::AddObserver(TransformObserver& observer) {
    if (std::find(m_Observers.begin(), m_Observers.end(), &observer) == m_Observers.end())
        m_Observers.push_back(&observer);
}

void Transform::RemoveObserver(TransformObserver& observer) {
    m_Observers.erase(std::remove(m_Observers.begin(), m_Observers.end(), &observer), m_Observers.end());
}

const glm::mat4& Transform::localToWorld() const {
    if (!m_WorldDirty) return m_World;
    // Translation × rotation × scale written out: the rotation's columns scaled, the position in the last
    // column. The same numbers as the three matrix products, without them.
    glm::mat4 local = glm::mat4_cast(m_LocalRotation);
    local[0] *= m_LocalScale.x;
    local[1] *= m_LocalScale.y;
    local[2] *= m_LocalScale.z;
    local[3] = glm::vec4(m_LocalPosition, 1.0f);
    // The parent's matrix is brought up to date first, so this one never turns clean below a dirty
    // parent. Invalidate relies on that when it stops at a dirty transform.
    m_World = m_Parent ? m_Parent->localToWorld() * local : local;
    m_WorldDirty = false;
    return m_World;
}

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
    return glm::vec3(localToWorld() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::position() const {
    // The local position is already in the parent's space, so the parent's matrix alone places it:
    // under an unrotated parent at x = 10 with scale 2, local x = 3 gives 16.
    return m_Parent ? m_Parent->TransformPoint(m_LocalPosition) : m_LocalPosition;
}

void Transform::SetPosition(const glm::vec3& world) {
    // Undoes that mapping: world x = 16 becomes (16 - 10) / 2 = 3. The inverse exists only while
    // no scale above this transform is 0.
    SetLocalPosition(m_Parent ? glm::vec3(glm::inverse(m_Parent->localToWorld()) * glm::vec4(world, 1.0f)) : world);
}

glm::quat Transform::rotation() const { return m_Parent ? m_Parent->rotation() * m_LocalRotation : m_LocalRotation; }

void Transform::SetRotation(const glm::quat& world) {
    SetLocalRotation(m_Parent ? glm::inverse(m_Parent->rotation()) * world : world);
}

glm::vec3 Transform::eulerAngles() const { return ToEuler(rotation()); }
void Transform::SetEulerAngles(const glm::vec3& degrees) { SetRotation(FromEuler(degrees)); }

glm::vec3 Transform::lossyScale() const { return m_Parent ? m_Parent->lossyScale() * m_LocalScale : m_LocalScale; }

glm::vec3 Transform::right() const { return rotation() * glm::vec3(1, 0, 0); }
glm::vec3 Transform::up() const { return rotation() * glm::vec3(0, 1, 0); }

void Transform::DetachFromParent() {
    if (!m_Parent) return;
    auto& siblings = m_Parent->m_Children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    m_Parent = nullptr;
    Invalidate();
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    // Attaching to a descendant would close a loop, and walks up the parents such as IsChildOf
    // would not end.
    if (newParent == m_Parent || newParent == this || (newParent && newParent->IsChildOf(*this))) return;
    const bool wasActive = m_GameObject->activeInHierarchy();
    const glm::vec3 pos = position();
    const glm::quat rot = rotation();
    const glm::vec3 scale = lossyScale();
    DetachFromParent();
    m_Parent = newParent;
    if (newParent) newParent->m_Children.push_back(this);
    // A former root had nothing to detach, so DetachFromParent returned without invalidating; this
    // call covers it.
    Invalidate();
    if (worldPositionStays) {
        SetPosition(pos);
        SetRotation(rot);
        const glm::vec3 parentScale = newParent ? newParent->lossyScale() : glm::vec3(1.0f);
        glm::vec3 local = scale;
        // World scale 6 under a parent scale of 2 needs a local 3. Under a parent scale of 0 no
        // local value could restore it, so the division is skipped.
        for (int i = 0; i < 3; ++i) local[i] = parentScale[i] != 0.0f ? scale[i] / parentScale[i] : scale[i];
        SetLocalScale(local);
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

// The walk starts at the transform itself, so it counts as its own child.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->m_Parent)
        if (t == &ancestor) return true;
    return false;
}

} // namespace engine
