#pragma once
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "game/util/TypeName.h"

namespace game {

/// The one instance of a scene controller (GameManager, MatchData, ...), found on first use.
/// When the scene that held it is gone, the next access searches again, and if nothing is found
/// creates an object "<Type> (Singleton)" carrying a fresh T.
template <class T>
class Singleton {
public:
    static T& Instance() {
        if (T* cached = m_Instance.Get()) return *cached;
        auto& scenes = engine::SceneManager::Current();
        T* found = scenes.template FindObjectOfType<T>();
        if (!found) {
            engine::GameObject& go = scenes.CreateGameObject(TypeName<T>() + " (Singleton)");
            found = &go.AddComponent<T>();
        }
        m_Instance = found;
        return *found;
    }
    /// The cached instance without searching or creating one; nullptr when none is alive.
    static T* Existing() { return m_Instance.Get(); }

private:
    static inline engine::Ref<T> m_Instance;
};

} // namespace game
