/*
 * Keeps a component's enabled switch in step with its callbacks and its live state in the current
 * SceneManager, which also runs its routines. Activity and lifetime come from the owning object.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

namespace engine {

Transform& Component::transform() const { return m_GameObject->transform; }

bool Component::isActiveAndEnabled() const { return m_Enabled && m_GameObject->activeInHierarchy(); }

void Component::SetEnabled(bool enabled) {
    if (m_Enabled == enabled) return;
    // Stored even while the object is inactive; GameObject::Activate reads it later and calls
    // OnEnable then.
    m_Enabled = enabled;
    if (!m_GameObject->activeInHierarchy() || !m_Awoken) return;
    if (enabled && !m_EnabledCalled) {
        // Marked live before the callback, so an OnEnable that disables the component again still
        // gets its OnDisable.
        SetLive(true);
        OnEnable();
    } else if (!enabled && m_EnabledCalled) {
        SetLive(false);
        OnDisable();
    }
}

void Component::SetLive(bool live) {
    m_EnabledCalled = live;
    SceneManager::Current().SetLive(*this, live);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // The caller gets an empty handle and the routine is never started.
    if (!m_GameObject->activeInHierarchy() || m_GameObject->IsDestroyed()) return {};
    return SceneManager::Current().routines().Start(this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle& handle) {
    if (handle) SceneManager::Current().routines().Stop(handle);
    handle = {};
}

void Component::StopAllRoutines() { SceneManager::Current().routines().StopAll(this); }

std::shared_ptr<void> Component::Lifetime() const { return m_GameObject->Lifetime(); }

} // namespace engine
