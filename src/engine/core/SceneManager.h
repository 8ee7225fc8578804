#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"
#include "engine/core/CurrentInstance.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"

namespace engine {

class GameObject;
class Component;

/// A scene load started with LoadSceneAsync. Progress is 0.9 from the end of the frame it was asked
/// in and holds there until `allowSceneActivation` is set; at the next frame's end the scene then
/// replaces the active one and `isDone` turns true.
struct AsyncOperation {
    float progress = 0.0f;
    bool allowSceneActivation = true;
    bool isDone = false;
};

/// The world of objects: scenes, their objects, the per-frame calls to components, routines and the
/// end-of-frame destruction. One instance is current at a time (the running game's, or a test's).
class SceneManager : public CurrentInstance<SceneManager> {
public:
    using SceneBuilder = std::function<void(Scene&)>;

    SceneManager();
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    Scene& activeScene() { return *m_Active; }
    RoutineScheduler& routines() { return m_Routines; }

    GameObject& CreateGameObject(const std::string& name, Transform* parent = nullptr);
    /// Marks the object and its children as destroyed now (they count as missing at once) and frees
    /// them at the end of the frame.
    void Destroy(GameObject& object);
    /// Moves a root object into the scene that survives scene loads.
    void DontDestroyOnLoad(GameObject& object);

    void RegisterScene(const std::string& name, SceneBuilder builder);
    /// Unloads every scene but the persistent one and builds `name` in its place.
    bool LoadScene(const std::string& name);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);

    using SceneChanged = std::function<void(Scene& scene)>;
    /// `listener` runs each time a loaded scene has become the active one (after it was built).
    std::uint64_t AddActiveSceneChanged(SceneChanged listener);
    void RemoveActiveSceneChanged(std::uint64_t id);

    /// The first active object's component of type T over the loaded scenes, or nullptr.
    template <class T>
    T* FindObjectOfType() const {
        for (Component* c : m_Components)
            if (c && c->gameObject().activeInHierarchy())
                if (auto* t = dynamic_cast<T*>(c)) return t;
        return nullptr;
    }
    /// Every active object's component of type T, in creation order.
    template <class T>
    std::vector<T*> FindObjectsOfType() const {
        std::vector<T*> found;
        for (Component* c : m_Components)
            if (c && c->gameObject().activeInHierarchy())
                if (auto* t = dynamic_cast<T*>(c)) found.push_back(t);
        return found;
    }
    GameObject* FindWithTag(std::string_view tag) const;

    // The frame, in order (the Engine calls these): Update, routines, LateUpdate, end of frame, flush.
    void RunUpdate();
    void RunRoutines() { m_Routines.RunFrame(); }
    void RunLateUpdate();
    void RunEndOfFrame();
    /// Tells every live component that the app went to the background (true) or came back (false).
    void SendApplicationPause(bool paused);
    /// Frees destroyed objects and advances scene loads.
    void Flush();

    std::size_t ObjectCount() const;

private:
    friend class GameObject;
    friend class Component;
    void Register(Component* c);
    /// A component starts or stops getting its per-frame calls.
    void SetLive(Component& c, bool live);
    void MergePendingLive();
    void UnloadScene(Scene& scene);
    void Activate(const std::string& name);
    // Unique over the whole run, so identities kept by pools never match an object of a later world.
    static std::uint64_t NextID();

    std::vector<std::unique_ptr<Scene>> m_Scenes; // [0] survives loads
    Scene* m_Persistent;
    Scene* m_Active;
    std::vector<Component*> m_Components; // every component, in creation order
    // The components that get per-frame calls (enabled, on active objects), in creation order. Those that
    // go live during a pass wait in m_PendingLive, so a pass never sees the list move under it.
    struct LiveEntry {
        std::uint64_t sequence;
        Component* component; // nullptr once it stopped being live
    };
    std::vector<LiveEntry> m_Live;
    std::vector<LiveEntry> m_PendingLive;
    std::uint64_t m_NextSequence = 1;
    bool m_HasHoles = false;
    RoutineScheduler m_Routines;
    std::map<std::string, SceneBuilder> m_Builders;
    struct PendingLoad {
        std::string name;
        std::shared_ptr<AsyncOperation> op;
    };
    std::vector<PendingLoad> m_Loads;
    std::vector<GameObject*> m_ToFree;
    std::vector<std::pair<std::uint64_t, SceneChanged>> m_SceneChanged;
    std::uint64_t m_NextListener = 1;
};

} // namespace engine
