#pragma once
#include "engine/core/Assert.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "game/util/TypeName.h"

namespace game {

/// Base of the long-lived services (profile, game data, event buses, ads, ...). The first one created
/// registers itself and survives scene loads; a later copy (a scene reloaded) destroys its own object
/// at once and never initialises. Users reach it by Instance(), which asserts that it was created: the
/// start-up scene (or a test's fixture) builds every service before anything uses it.
template <class T>
class ServiceSingleton : public engine::Component {
public:
    static T& Instance() {
        T* live = m_Instance.Get();
        ENGINE_ASSERT(live, "no " + TypeName<T>() + ": a service looked up before the start-up scene created it");
        return *live;
    }
    /// Whether the service is registered: for code that runs while services start or end.
    static bool Exists() { return m_Instance.Get() != nullptr; }

protected:
    /// The registered instance or null, for the few services whose calls are ignored while none exists.
    static T* Registered() { return m_Instance.Get(); }

    /// `detachFromParent`: move the service's object to the top of the scene before it is kept alive.
    explicit ServiceSingleton(bool detachFromParent = false) : m_Detach(detachFromParent) {}

    /// The service's own start-up, run once by the registered instance.
    virtual void InitService() {}

    void Awake() final {
        if (T* live = m_Instance.Get(); live && live != this) {
            engine::SceneManager::Current().Destroy(gameObject());
            return;
        }
        m_Instance = static_cast<T*>(this);
        if (m_Detach) transform().SetParent(nullptr);
        engine::SceneManager::Current().DontDestroyOnLoad(gameObject());
        InitService();
    }

private:
    static inline engine::Ref<T> m_Instance;
    bool m_Detach;
};

} // namespace game
