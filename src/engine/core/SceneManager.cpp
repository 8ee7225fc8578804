/*
 * Owns the scenes and their objects and drives the components frame by frame. Components that turn
 * live queue in m_PendingLive, RunUpdate merges them into m_Live, and the later passes walk that
 * same list. Destroy tears an object down at once but leaves its memory until Flush, so passes and
 * callbacks under way can still hold pointers to it. Flush also activates queued scene loads,
 * after the freeing, so objects of a scene replaced there wait for the next Flush.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>
#include <atomic>
#include <iterator>
#include <spdlog/spdlog.h>
#include <stdexcept>

namespace engine {

namespace {
constexpr float kLoadHold = 0.9f;
} // namespace

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> roots;
    for (auto& o : m_Objects)
        if (!o->transform.parent() && !o->IsDestroyed()) roots.push_back(o.get());
    return roots;
}

std::uint64_t SceneManager::NextID() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

SceneManager::SceneManager() {
    m_Scenes.push_back(std::make_unique<Scene>("DontDestroyOnLoad"));
    m_Scenes.push_back(std::make_unique<Scene>("Start"));
    m_Persistent = m_Scenes[0].get();
    m_Active = m_Scenes[1].get();
}

SceneManager::~SceneManager() {
    // Components may reach the current manager while they are torn down.
    for (auto& s : m_Scenes)
        for (auto& o : s->m_Objects)
            if (!o->IsDestroyed()) Destroy(*o);
    m_Components.clear();
    m_Live.clear();
    m_PendingLive.clear();
    for (auto& s : m_Scenes) s->m_Objects.clear();
}

GameObject& SceneManager::CreateGameObject(const std::string& name, Transform* parent) {
    // A child joins its parent's scene, even when that is not the active one, so both are unloaded
    // together.
    Scene& scene = parent ? parent->gameObject().scene() : *m_Active;
    scene.m_Objects.push_back(std::make_unique<GameObject>(name, scene, NextID()));
    GameObject& go = *scene.m_Objects.back();
    if (parent) go.transform.SetParent(parent, false);
    return go;
}

// The flag is set before OnDestroy runs, so an OnDestroy that destroys the same object again
// returns at once. Deactivate comes earlier, while the object still counts as present, and Refs
// expire only after the object's own OnDestroy calls. Children follow their parent.
void SceneManager::Destroy(GameObject& object) {
    if (object.m_Destroyed) return;
    if (object.activeInHierarchy()) object.Deactivate();
    object.m_Destroyed = true;
    for (auto& c : object.m_Components) {
        // A component can be live in an inactive object (one moved under an inactive parent): the frame's
        // list must never keep a component that is about to be freed.
        if (c->m_EnabledCalled) c->SetLive(false);
        m_Routines.StopAll(c.get());
        if (c->m_Awoken) c->OnDestroy();
    }
    object.m_Life.reset();
    m_ToFree.push_back(&object);
    const auto children = object.transform.children();
    for (Transform* child : children) Destroy(child->gameObject());
}

void SceneManager::DontDestroyOnLoad(GameObject& object) {
    if (object.transform.parent() || object.m_Scene == m_Persistent) return;
    Scene& from = *object.m_Scene;
    auto it = std::find_if(from.m_Objects.begin(), from.m_Objects.end(), [&](auto& o) { return o.get() == &object; });
    if (it == from.m_Objects.end()) return;
    std::vector<GameObject*> subtree{&object};
    // The list grows while it is walked, so it is indexed: children are appended behind their
    // parent until the whole subtree is in it.
    for (std::size_t i = 0; i < subtree.size(); ++i)
        for (Transform* child : subtree[i]->transform.children()) subtree.push_back(&child->gameObject());
    for (GameObject* go : subtree) {
        auto at = std::find_if(from.m_Objects.begin(), from.m_Objects.end(), [&](auto& o) { return o.get() == go; });
        if (at == from.m_Objects.end()) continue;
        go->m_Scene = m_Persistent;
        m_Persistent->m_Objects.push_back(std::move(*at));
        from.m_Objects.erase(at);
    }
}

void SceneManager::RegisterScene(const std::string& name, SceneBuilder builder) {
    m_Builders[name] = std::move(builder);
}

void SceneManager::UnloadScene(Scene& scene) {
    scene.m_Loaded = false;
    // Roots are enough, as Destroy descends to the children. The objects stay in the list until
    // Flush.
    for (auto& o : scene.m_Objects)
        if (!o->transform.parent()) Destroy(*o);
}

// The name was checked when the load was asked for, and builders are never removed, so at() finds
// it. m_Active is switched before the builder runs, so parentless objects it creates land in the
// new scene.
void SceneManager::Activate(const std::string& name) {
    for (auto& s : m_Scenes)
        if (s.get() != m_Persistent && s->m_Loaded) UnloadScene(*s);
    m_Scenes.push_back(std::make_unique<Scene>(name));
    m_Active = m_Scenes.back().get();
    m_Builders.at(name)(*m_Active);
    const auto listeners = m_SceneChanged; // a listener may remove itself
    for (const auto& [id, listener] : listeners) listener(*m_Active);
}

std::uint64_t SceneManager::AddActiveSceneChanged(SceneChanged listener) {
    m_SceneChanged.emplace_back(m_NextListener, std::move(listener));
    return m_NextListener++;
}

void SceneManager::RemoveActiveSceneChanged(std::uint64_t id) {
    std::erase_if(m_SceneChanged, [id](const auto& entry) { return entry.first == id; });
}

bool SceneManager::LoadScene(const std::string& name) {
    if (!m_Builders.contains(name)) {
        spdlog::error("Scene '{}' is not registered", name);
        return false;
    }
    Activate(name);
    return true;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    auto op = std::make_shared<AsyncOperation>();
    if (!m_Builders.contains(name)) {
        spdlog::error("Scene '{}' is not registered", name);
        // Marked done so that a caller waiting on isDone does not wait forever; progress stays 0.
        op->isDone = true;
        return op;
    }
    m_Loads.push_back({name, op});
    return op;
}

GameObject* SceneManager::FindWithTag(std::string_view tag) const {
    for (auto& s : m_Scenes)
        for (auto& o : s->m_Objects)
            if (!o->IsDestroyed() && o->tag == tag && o->activeInHierarchy()) return o.get();
    return nullptr;
}

void SceneManager::Register(Component* c) {
    c->m_Sequence = m_NextSequence++;
    m_Components.push_back(c);
}

// Going live is deferred to the next merge; stopping takes effect at once. A component that stops
// before it was merged is simply dropped from the pending list.
void SceneManager::SetLive(Component& c, bool live) {
    if (live) {
        m_PendingLive.push_back({c.m_Sequence, &c});
        return;
    }
    std::erase_if(m_PendingLive, [&](const LiveEntry& e) { return e.component == &c; });
    auto it = std::lower_bound(m_Live.begin(), m_Live.end(), c.m_Sequence,
                               [](const LiveEntry& e, std::uint64_t seq) { return e.sequence < seq; });
    for (; it != m_Live.end() && it->sequence == c.m_Sequence; ++it)
        if (it->component == &c) {
            it->component = nullptr; // a pass may be walking the list: leave a hole, dropped at the next merge
            m_HasHoles = true;
        }
}

// Both lists are sorted by sequence, so live 3, 7 and pending 5 give 3, 5, 7, and the order of
// calls stays the creation order. A hole keeps its sequence, which keeps m_Live sorted for
// lower_bound and lets a component switched off and on again return to its old place.
void SceneManager::MergePendingLive() {
    if (m_PendingLive.empty() && !m_HasHoles) return;
    std::sort(m_PendingLive.begin(), m_PendingLive.end(),
              [](const LiveEntry& a, const LiveEntry& b) { return a.sequence < b.sequence; });
    std::vector<LiveEntry> merged;
    merged.reserve(m_Live.size() + m_PendingLive.size());
    std::merge(m_Live.begin(), m_Live.end(), m_PendingLive.begin(), m_PendingLive.end(), std::back_inserter(merged),
               [](const LiveEntry& a, const LiveEntry& b) { return a.sequence < b.sequence; });
    std::erase_if(merged, [](const LiveEntry& e) { return e.component == nullptr; });
    m_Live = std::move(merged);
    m_PendingLive.clear();
    m_HasHoles = false;
}

void SceneManager::RunUpdate() {
    MergePendingLive(); // components that go live during the pass start next frame
    const std::size_t n = m_Live.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = m_Live[i].component;
        if (c && !c->m_Started) {
            c->m_Started = true;
            c->Start();
        }
    }
    // A second loop, so the Start calls of this pass precede its first Update. The pointer is read
    // again because a Start may have stopped a component.
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = m_Live[i].component;
        if (c && c->m_Started) c->Update();
    }
}

// Works on the list RunUpdate merged: a component that went live since then is not in it.
void SceneManager::RunLateUpdate() {
    const std::size_t n = m_Live.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = m_Live[i].component;
        if (c && c->m_Started) c->LateUpdate();
    }
}

void SceneManager::RunEndOfFrame() { m_Routines.RunEndOfFrame(); }

void SceneManager::SendApplicationPause(bool paused) {
    const std::size_t n = m_Live.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = m_Live[i].component;
        if (c && c->m_Started) c->OnApplicationPause(paused);
    }
}

void SceneManager::Flush() {
    if (!m_ToFree.empty()) {
        // Done while the objects still exist, since the test reads each component's object.
        std::erase_if(m_Components, [](Component* c) { return !c || c->gameObject().IsDestroyed(); });
        for (GameObject* go : m_ToFree) {
            Transform* parent = go->transform.parent();
            // Only the top of a destroyed subtree has a living parent to leave; below it, parent
            // and child are freed in the same flush.
            if (parent && !parent->gameObject().IsDestroyed()) go->transform.DetachFromParent();
        }
        m_ToFree.clear();
        for (auto& s : m_Scenes) std::erase_if(s->m_Objects, [](auto& o) { return o->IsDestroyed(); });
        std::erase_if(m_Scenes, [&](auto& s) { return !s->m_Loaded && s->m_Objects.empty(); });
    }

    for (auto& load : m_Loads) {
        auto& op = *load.op;
        // A scene is built as it activates, so there is nothing to wait for: loaded at the first flush.
        op.progress = kLoadHold;
        // With activation allowed from the start, progress passes from 0.9 to 1 within this one
        // flush; otherwise the load stays queued and is checked again at each flush.
        if (op.allowSceneActivation) {
            Activate(load.name);
            op.progress = 1.0f;
            op.isDone = true;
        }
    }
    std::erase_if(m_Loads, [](auto& l) { return l.op->isDone; });
}

std::size_t SceneManager::ObjectCount() const {
    std::size_t n = 0;
    for (auto& s : m_Scenes)
        for (auto& o : s->m_Objects) n += o->IsDestroyed() ? 0 : 1;
    return n;
}

} // namespace engine
