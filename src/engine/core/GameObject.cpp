#include "engine/core/GameObject.h"

#include "engine/core/Assert.h"
#include "engine/core/SceneManager.h"

namespace engine {

GameObject::GameObject(std::string n, Scene& scene, std::uint64_t id) : name(std::move(n)), m_Scene(&scene), m_ID(id) {}

GameObject::~GameObject() {
    // Last added first, as members are: a component may use one added before it (the services use the
    // store their Manager owns) until its own end.
    while (!m_Components.empty()) m_Components.pop_back();
}

bool GameObject::activeInHierarchy() const { return m_ActiveInHierarchy && !m_Destroyed; }

void GameObject::RefreshActiveInHierarchy() {
    const Transform* parent = transform.parent();
    m_ActiveInHierarchy = m_ActiveSelf && (!parent || parent->gameObject().m_ActiveInHierarchy);
    for (Transform* child : transform.children()) child->gameObject().RefreshActiveInHierarchy();
}

void GameObject::Attach(std::unique_ptr<Component> c) {
    ENGINE_ASSERT(!m_Destroyed, "a component added to a destroyed object");
    Component* comp = c.get();
    comp->m_GameObject = this;
    m_Components.push_back(std::move(c));
    SceneManager::Current().Register(comp);
    if (!activeInHierarchy()) return;
    comp->m_Awoken = true;
    comp->Awake();
    if (comp->m_Enabled && activeInHierarchy() && !m_Destroyed) {
        comp->SetLive(true);
        comp->OnEnable();
    }
}

void GameObject::SetActive(bool active) {
    if (m_ActiveSelf == active || m_Destroyed) return;
    const bool wasActive = activeInHierarchy();
    m_ActiveSelf = active;
    OnHierarchyActiveMaybeChanged(wasActive);
}

void GameObject::OnHierarchyActiveMaybeChanged(bool wasActive) {
    RefreshActiveInHierarchy();
    const bool isActive = activeInHierarchy();
    if (wasActive == isActive) return;
    if (isActive)
        Activate();
    else
        Deactivate();
}

// Called for a subtree that just became active; children that are inactive themselves stay asleep.
void GameObject::Activate() {
    if (!m_ActiveSelf) return;
    // Awake for every component first, so OnEnable may rely on its neighbours being awake.
    for (std::size_t i = 0; i < m_Components.size(); ++i) {
        Component* c = m_Components[i].get();
        if (!c->m_Awoken) {
            c->m_Awoken = true;
            c->Awake();
        }
    }
    for (std::size_t i = 0; i < m_Components.size(); ++i) {
        Component* c = m_Components[i].get();
        if (c->m_Enabled && !c->m_EnabledCalled && activeInHierarchy()) {
            c->SetLive(true);
            c->OnEnable();
        }
    }
    const auto children = transform.children();
    for (Transform* child : children)
        if (activeInHierarchy()) child->gameObject().Activate();
}

// Called for a subtree that just became inactive: its routines end and enabled components hear OnDisable.
void GameObject::Deactivate() {
    auto& routines = SceneManager::Current().routines();
    for (std::size_t i = 0; i < m_Components.size(); ++i) {
        Component* c = m_Components[i].get();
        routines.StopAll(c);
        if (c->m_EnabledCalled) {
            c->SetLive(false);
            c->OnDisable();
        }
    }
    const auto children = transform.children();
    for (Transform* child : children)
        if (child->gameObject().m_ActiveSelf) child->gameObject().Deactivate();
}

} // namespace engine
