/*
 * Keeps one pool per template: Spawn pops a waiting instance or makes a new one, and Despawn
 * switches it off, stacks it and parks it under a shared root. Despawn finds an object's pool by
 * instance ID, so callers need not remember the template. Trim cuts each pool down using the peak
 * that Spawn records. The pools are static and outlive scenes, so their references may point to
 * objects destroyed meanwhile.
 */
#include "game/util/SimplePool.h"

#include <algorithm>

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "engine/core/Assert.h"
#include "engine/core/SceneManager.h"

namespace game {

std::vector<SimplePool::Pool>& SimplePool::Pools() {
    static std::vector<Pool> pools;
    return pools;
}

engine::GameObject& SimplePool::Root() {
    if (engine::GameObject* root = s_Root.Get()) return *root;
    auto& scenes = engine::SceneManager::Current();
    engine::GameObject& root = scenes.CreateGameObject("PoolingRoot");
    scenes.DontDestroyOnLoad(root);
    s_Root = &root;
    return root;
}

engine::GameObject* SimplePool::Spawn(const engine::Template* tmpl, const glm::vec3& position,
                                      const glm::quat& rotation) {
    ENGINE_ASSERT(tmpl, "spawn of a template that was never registered");
    if (!tmpl) return nullptr;
    auto& pools = Pools();
    auto it = std::find_if(pools.begin(), pools.end(), [&](const Pool& p) { return p.tmpl == tmpl; });
    if (it == pools.end()) {
        pools.push_back(Pool{tmpl, 1, {}, {}});
        pools.back()._inactive.reserve(DEFAULT_POOL_SIZE);
        it = std::prev(pools.end());
    }
    Pool& pool = *it;
    engine::GameObject* obj = nullptr;
    while (!obj && !pool._inactive.empty()) {
        obj = pool._inactive.back().Get(); // nullptr when destroyed meanwhile: skip it
        pool._inactive.pop_back();
    }
    if (!obj) {
        obj = engine::Instantiate(tmpl, position, rotation);
        obj->name = fmt::format("{0} ({1})", tmpl->name, pool._nextId++);
        pool.MemberIDs.emplace(obj->GetInstanceID(), obj);
    }
    // Measured after the pop or the new entry above, so this object counts as out: 3 made and 1
    // waiting gives 2.
    pool.m_MostOut = std::max(pool.m_MostOut, pool.Out());
    obj->transform.SetPosition(position);
    obj->transform.SetRotation(rotation);
    obj->SetActive(true);
    return obj;
}

void SimplePool::Despawn(engine::GameObject* object) {
    if (!object || object->IsDestroyed()) return;
    for (Pool& pool : Pools()) {
        if (!pool.MemberIDs.contains(object->GetInstanceID())) continue;
        // Stacking only an active object keeps a second Despawn from adding it twice, which would
        // hand one object to two callers.
        if (object->activeSelf()) {
            object->SetActive(false);
            pool._inactive.emplace_back(object);
        }
        object->transform.SetParent(&Root().transform);
        return;
    }
    spdlog::info("Object '{0}' wasn't spawned from a pool. Destroying it instead.", object->name);
    engine::Destroy(object);
}

void SimplePool::Pool::ForgetDestroyed() {
    const auto gone = [](const engine::Ref<engine::GameObject>& ref) { return !ref || ref->IsDestroyed(); };
    std::erase_if(_inactive, gone);
    std::erase_if(MemberIDs, [&](const auto& member) { return gone(member.second); });
}

bool SimplePool::CarriesPooled(const engine::GameObject& object) {
    for (const engine::Transform* child : object.transform.children()) {
        const std::uint64_t id = child->gameObject().GetInstanceID();
        for (const Pool& pool : Pools())
            if (pool.MemberIDs.contains(id)) return true;
        if (CarriesPooled(child->gameObject())) return true;
    }
    return false;
}

void SimplePool::Trim() {
    for (Pool& pool : Pools()) {
        // Dead references go first: Out() is the difference of the two sizes, and the loop below
        // uses each waiting object without a null check.
        pool.ForgetDestroyed();
        std::vector<engine::Ref<engine::GameObject>> kept;
        // With a peak of 2 and 5 waiting, the top one carrying another pool's instance, that one
        // moves to kept, three others are destroyed, and 1 waiting plus 1 kept remain.
        while (static_cast<int>(pool._inactive.size() + kept.size()) > pool.m_MostOut && !pool._inactive.empty()) {
            engine::GameObject* obj = pool._inactive.back().Get();
            if (CarriesPooled(*obj)) {
                kept.push_back(std::move(pool._inactive.back()));
            } else {
                // Without this the destroyed instance would count as out.
                pool.MemberIDs.erase(obj->GetInstanceID());
                engine::Destroy(obj);
            }
            pool._inactive.pop_back();
        }
        // kept was filled from the top down, so reading it backwards restores the stack order.
        pool._inactive.insert(pool._inactive.end(), kept.rbegin(), kept.rend());
        // The next peak starts from what is out now.
        pool.m_MostOut = pool.Out();
    }
}

void SimplePool::Clear() {
    Pools().clear();
    s_Root.Reset();
}

} // namespace game
