#pragma once
#include <cstdint>
#include <unordered_map>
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

    /// Lets every pool keep no more waiting instances than it had out at once since the last trim, and
    /// destroys the rest. Called at the end of a match, so that the pools hold what one match needs: without
    /// it each pool keeps the most it ever had out, and a long run of matches drawing ever other fish and
    /// weapons piles up thousands of idle objects. A waiting instance that carries an instance of another
    /// pool (a fish with its model and weapon) is kept: that one is not the first pool's to destroy.
    static void Trim();

    /// Forgets every pool (between tests, and when the world they served is gone).
    static void Clear();

private:
    struct Pool {
        const engine::Template* tmpl;
        int _nextId = 1;
        std::vector<engine::Ref<engine::GameObject>> _inactive; // a stack: back is the top
        /// Every instance this pool made, by identity; the references tell which are gone.
        std::unordered_map<std::uint64_t, engine::Ref<engine::GameObject>> MemberIDs;
        int m_MostOut = 0; ///< most instances out at once since the last Trim
        int Out() const { return static_cast<int>(MemberIDs.size() - _inactive.size()); }
        /// Forgets the instances destroyed by others (at a scene's end), so they count as out no more.
        void ForgetDestroyed();
    };
    /// Whether `object` has below it an instance of any pool.
    static bool CarriesPooled(const engine::GameObject& object);
    static std::vector<Pool>& Pools();
    static inline engine::Ref<engine::GameObject> s_Root;
};

} // namespace game
