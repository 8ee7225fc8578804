#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

/// Told when the world matrix of a transform it watches may have changed: the transform itself or something
/// above it moved, or it changed parents. Told once per change until the matrix is read again.
class TransformObserver {
public:
    virtual void OnTransformChanged() = 0;

protected:
    ~TransformObserver() = default;
};

/// Position, rotation and scale of one object relative to its parent (3D, as the game code thinks in
/// 3D even though the arena is flat). Angles are in degrees; Euler z turns counter-clockwise; x is right.
/// The world matrix is kept until this transform or one above it changes, so reading it is cheap.
class Transform {
public:
    explicit Transform(GameObject& owner) : m_GameObject(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return *m_GameObject; }

    // Local state, relative to the parent.
    const glm::vec3& localPosition() const { return m_LocalPosition; }
    void SetLocalPosition(const glm::vec3& local);
    const glm::quat& localRotation() const { return m_LocalRotation; }
    void SetLocalRotation(const glm::quat& local);
    const glm::vec3& localScale() const { return m_LocalScale; }
    void SetLocalScale(const glm::vec3& local);

    glm::vec3 localEulerAngles() const;
    void SetLocalEulerAngles(const glm::vec3& degrees);

    // World state.
    glm::vec3 position() const;
    void SetPosition(const glm::vec3& world);
    glm::quat rotation() const;
    void SetRotation(const glm::quat& world);
    glm::vec3 eulerAngles() const; ///< each angle in [0, 360)
    void SetEulerAngles(const glm::vec3& degrees);
    glm::vec3 lossyScale() const;
    glm::vec3 right() const;
    glm::vec3 up() const;
    void Translate(const glm::vec3& worldDelta) { SetPosition(position() + worldDelta); }

    const glm::mat4& localToWorld() const;
    glm::vec3 TransformPoint(const glm::vec3& local) const;

    // Hierarchy.
    Transform* parent() const { return m_Parent; }
    /// Re-parents; with `worldPositionStays` the world position, rotation and scale are kept.
    /// Changing the parent may change whether the object is active in the hierarchy.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    std::size_t childCount() const { return m_Children.size(); }
    Transform* GetChild(std::size_t index) const { return m_Children.at(index); }
    const std::vector<Transform*>& children() const { return m_Children; }
    Transform* Find(std::string_view childName) const; ///< direct child by object name
    bool IsChildOf(const Transform& ancestor) const;
    /// Moves this object to the end of its parent's children (drawn last, on top, in a UI tree).
    void SetAsLastSibling();

    /// `observer` hears of every change of this transform's world matrix until it is removed.
    void AddObserver(TransformObserver& observer);
    void RemoveObserver(TransformObserver& observer);

    /// Angles in degrees of a quaternion, each in [0, 360).
    static glm::vec3 ToEuler(const glm::quat& q);
    static glm::quat FromEuler(const glm::vec3& degrees);

private:
    friend class GameObject;
    friend class SceneManager;
    void DetachFromParent();
    /// The world matrices of this transform and all below it are out of date.
    void Invalidate();

    GameObject* m_GameObject;
    Transform* m_Parent = nullptr;
    std::vector<Transform*> m_Children;
    std::vector<TransformObserver*> m_Observers;

    glm::vec3 m_LocalPosition{0.0f};
    glm::quat m_LocalRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 m_LocalScale{1.0f};
    // Out of date whenever any ancestor's is: a clean transform never sits below a dirty one.
    mutable glm::mat4 m_World{1.0f};
    mutable bool m_WorldDirty = true;
};

} // namespace engine
