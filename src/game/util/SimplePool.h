#pragma once
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"

namespace game {

/// Recycles objects made from templates instead of creating and destroying them. A spawned object may
/// carry the state of its previous life: whoever spawns it resets it.
class SimplePool {
public:
    static constexpr int DEFAULT_POOL_SIZE = 3;

    static engine::GameObject* Spawn(const engine::Template* tmpl, const glm::vec3& position,
                                     const glm::quat& rotation = glm::quat(1, 0, 0, 0));
    static engine::GameObject* Spawn(const engine::Template* tmpl) { return Spawn(tmpl, glm::vec3(0.0f)); }

    template <class T>
    static T* Spawn(const engine::Template* tmpl, const glm::vec3& position,
                    const glm::quat& rotation = glm::quat(1, 0, 0, 0)) {
        engine::GameObject* go = Spawn(tmpl, position, rotation);
        return go ? go->GetComponent<T>() : nullptr;
    }

    static void Despawn(engine::GameObject* object);
    static engine::GameObject& Root();

    /// Forgets every pool (between tests, and when the world they served is gone).
    static void Clear();

private:
    struct Pool {
        const engine::Template* tmpl;
        int _nextId = 1;
        std::vector<engine::Ref<engine::GameObject>> _inactive; // a stack: back is the top
        std::set<std::uint64_t> MemberIDs;
    };
    static std::vector<Pool>& Pools();
    static inline engine::Ref<engine::GameObject> s_Root;
};

} // namespace game
