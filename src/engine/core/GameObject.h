#pragma once
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;

/// One object of a scene: a name, a tag, a physics layer, an active flag, a transform and components.
/// Objects are created and destroyed through the SceneManager; Destroy frees them at the end of the frame,
/// but from the call on they count as missing (see Ref).
class GameObject {
public:
    GameObject(std::string name, Scene& scene, std::uint64_t id);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    std::string name;
    std::string tag;
    int layer = 0;
    Transform transform{*this};

    std::uint64_t GetInstanceID() const { return m_ID; }
    Scene& scene() const { return *m_Scene; }

    bool activeSelf() const { return m_ActiveSelf; }
    bool activeInHierarchy() const;
    void SetActive(bool active);
    bool CompareTag(std::string_view t) const { return tag == t; }

    bool IsDestroyed() const { return m_Destroyed; }
    std::shared_ptr<void> Lifetime() const { return m_Life; }

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *c;
        Attach(std::move(c));
        return ref;
    }

    template <class T>
    T* GetComponent() const {
        for (auto& c : m_Components)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : m_Components)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }

    /// Depth-first: this object first, then its children in order. Inactive children are skipped
    /// unless `includeInactive`.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (Transform* child : transform.children())
            if (T* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }

    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (T* t : GetComponents<T>()) out.push_back(t);
        for (Transform* child : transform.children())
            child->gameObject().GetComponentsInChildren<T>(out, includeInactive);
    }

    template <class T>
    T* GetComponentInParent() const {
        for (const Transform* t = &transform; t; t = t->parent())
            if (T* c = t->gameObject().GetComponent<T>()) return c;
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return m_Components; }

private:
    friend class Transform;
    friend class SceneManager;
    friend class Scene;

    void Attach(std::unique_ptr<Component> c);
    /// Runs Awake/OnEnable/OnDisable for this subtree after its active-in-hierarchy state may have changed.
    void OnHierarchyActiveMaybeChanged(bool wasActive);
    void Activate();
    void Deactivate();
    /// Recomputes the cached active-in-hierarchy flag of this subtree.
    void RefreshActiveInHierarchy();

    Scene* m_Scene;
    std::uint64_t m_ID;
    bool m_ActiveSelf = true;
    bool m_ActiveInHierarchy = true; // cached: asked for every component every frame
    bool m_Destroyed = false;
    std::shared_ptr<char> m_Life = std::make_shared<char>(0);
    std::vector<std::unique_ptr<Component>> m_Components;
};

} // namespace engine
