#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"

namespace game {

/// Base of the long-lived services (profile, game data, event buses, ads, ...). The first one created
/// registers itself and survives scene loads; a later copy (a scene reloaded) destroys its own object
/// at once and never initialises.
template <class T>
class ServiceSingleton : public engine::Component {
public:
    static T* Instance() { return m_Instance.Get(); }

protected:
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
