#pragma once
#include "engine/core/Assert.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "game/util/TypeName.h"

namespace game {

/// The one instance of a scene controller (GameManager, MatchData, ...), found in the loaded scenes on
/// first use and cached; when the scene that held it is gone, the next access searches again. Looking
/// it up never creates one: the scene's builder does, and a lookup with none there is a broken invariant.
template <class T>
class Singleton {
public:
    static T& Instance() {
        T* found = Find();
        ENGINE_ASSERT(found, "no " + TypeName<T>() + ": a scene controller looked up before its scene built it");
        return *found;
    }
    /// Whether the scene holding the controller is loaded (for code that also runs outside it).
    static bool Exists() { return Find() != nullptr; }

private:
    static T* Find() {
        if (T* cached = m_Instance.Get()) return cached;
        if (!engine::SceneManager::HasCurrent()) return nullptr;
        m_Instance = engine::SceneManager::Current().template FindObjectOfType<T>();
        return m_Instance.Get();
    }

    static inline engine::Ref<T> m_Instance;
};

} // namespace game
