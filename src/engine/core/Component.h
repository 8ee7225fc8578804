#pragma once
#include <cstdint>
#include <memory>

#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class Transform;
class Collider2D;

/// Behaviour attached to a GameObject. The object owns it. Lifecycle, in the order the engine calls it:
/// Awake (once, when the object is first active) → OnEnable → Start (once, before the first Update) →
/// Update / LateUpdate every frame while enabled and active → OnDisable → OnDestroy.
/// OnTriggerEnter2D is called when a collider of another object starts touching one of this object's.
class Component {
public:
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject& gameObject() const { return *m_GameObject; }
    Transform& transform() const;

    bool enabled() const { return m_Enabled; }
    void SetEnabled(bool enabled);
    /// Enabled and its object active in the hierarchy.
    bool isActiveAndEnabled() const;

    /// Starts a routine owned by this component; it runs at once until its first wait.
    /// Routines end when the object is deactivated or destroyed. Write routines as member functions
    /// (never as capturing lambdas: the captures would die before the routine).
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle& handle);
    void StopAllRoutines();

    /// Shares the owning object's lifetime, so Ref<SomeComponent> expires when the object is destroyed.
    std::shared_ptr<void> Lifetime() const;

protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    /// The app went to the background (true) or came back (false); sent to every live component.
    virtual void OnApplicationPause(bool /*pauseStatus*/) {}

private:
    friend class GameObject;
    friend class SceneManager;
    friend class Physics2D;

    /// Records that OnEnable ran (true) or OnDisable ran (false), so the world knows whom to update.
    void SetLive(bool live);

    GameObject* m_GameObject = nullptr;
    std::uint64_t m_Sequence = 0; // creation order, for the update order
    bool m_Enabled = true;
    bool m_Awoken = false;
    bool m_Started = false;
    bool m_EnabledCalled = false; // OnEnable ran without a matching OnDisable
};

} // namespace engine
