#pragma once
#include <vector>

#include "engine/core/Assert.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"

namespace game {

/// A growable list of T made from one template under one parent, for rows of items on screens.
/// It never shrinks: callers show the first items they need and hide the rest.
template <class T>
class MiniPool {
public:
    MiniPool() = default;
    MiniPool(const engine::Template* tmpl, engine::Transform* parent) : m_Template(tmpl), m_Parent(parent) {}

    void Init(std::size_t amount) {
        while (m_Items.size() < amount) {
            engine::GameObject* go = engine::Instantiate(m_Template, glm::vec3(0.0f), glm::quat(1, 0, 0, 0), m_Parent);
            if (!go) return;
            go->transform.SetLocalScale(glm::vec3(1.0f));
            m_Items.push_back(go->GetComponent<T>());
        }
    }
    std::vector<T*>& items() { return m_Items; }
    T* operator[](std::size_t i) const {
        ENGINE_ASSERT(i < m_Items.size(), "mini pool index out of range");
        return m_Items[i];
    }
    std::size_t size() const { return m_Items.size(); }

private:
    const engine::Template* m_Template = nullptr;
    engine::Transform* m_Parent = nullptr;
    std::vector<T*> m_Items;
};

} // namespace game
