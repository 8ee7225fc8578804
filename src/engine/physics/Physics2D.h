#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/CurrentInstance.h"

class b2World;
class b2Fixture;

namespace engine {

class Collider2D;

/// The nearest collider a ray met; empty (no collider) when it met none.
struct RaycastHit2D {
    Collider2D* collider = nullptr;
    glm::vec2 point{0.0f};  ///< where the ray enters the collider
    glm::vec2 normal{0.0f}; ///< surface normal there, facing the ray
    float distance = 0.0f;  ///< from the origin to `point`
    float fraction = 0.0f;  ///< distance / the ray's length
    explicit operator bool() const { return collider != nullptr; }
};

/// The 2D trigger world. Every enabled collider is a sensor on its own Box2D body, placed from its object's
/// world transform; the world only detects overlaps, it never moves anything.
///
/// Trigger-enter order: the new overlaps of a step are delivered sorted by the earlier-created collider of
/// each pair, then by the later-created one. For one pair, every component of the earlier-created collider's
/// object hears OnTriggerEnter2D(other) in component order, then every component of the other object.
/// Components hear it even when they are disabled themselves (so a handler may enable them in response).
/// Before each call both colliders are checked again: once either is disabled, deactivated or destroyed by
/// a handler, the rest of that pair's calls are skipped.
///
/// Two colliders of the same object never touch each other, and at least one of a pair must be a trigger.
/// One instance is current at a time (set by the constructor, restored by the destructor).
class Physics2D : public CurrentInstance<Physics2D> {
public:
    static constexpr int kLayerCount = 32;
    static constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;

    Physics2D();
    ~Physics2D();
    Physics2D(const Physics2D&) = delete;
    Physics2D& operator=(const Physics2D&) = delete;

    /// Once per frame: moves the colliders whose objects moved, finds new overlaps and delivers them.
    void Step();

    /// Whether objects on layers `a` and `b` touch (both default to every layer touching every layer).
    static void SetLayerCollision(int a, int b, bool collide);
    static bool GetLayerCollision(int a, int b);

    /// Every enabled collider on `layerMask`'s layers that overlaps the circle, earliest-created first.
    /// Reads the objects' current transforms.
    static std::vector<Collider2D*> OverlapCircleAll(glm::vec2 centre, float radius,
                                                     std::uint32_t layerMask = kAllLayers);
    /// The earliest-created such collider, or nullptr.
    static Collider2D* OverlapCircle(glm::vec2 centre, float radius, std::uint32_t layerMask = kAllLayers);
    /// The nearest collider on `layerMask`'s layers along `direction` (need not be unit) within `length`.
    /// A collider that contains the origin is hit at distance 0 with the normal facing back along the ray.
    static RaycastHit2D Raycast(glm::vec2 origin, glm::vec2 direction, float length,
                                std::uint32_t layerMask = kAllLayers);

private:
    friend class Collider2D;
    friend class LayerMask;
    class Callbacks;
    struct Enter {
        Collider2D* first;
        Collider2D* second;
        std::uint32_t firstEnables;
        std::uint32_t secondEnables;
    };
    struct Touch {
        Collider2D* first = nullptr; // the earlier-created
        Collider2D* second = nullptr;
        int count = 0;  // touching fixture pairs
        int before = 0; // count when the step began
        bool changed = false;
    };
    using PairKey = std::pair<std::uint64_t, std::uint64_t>; // creation serials, earlier first

    void Register(Collider2D& c);
    void Unregister(Collider2D& c);
    void Forget(Collider2D& c);
    void SyncAll();
    void SyncMoved();
    void Sync(Collider2D& c);
    void Reshape(Collider2D& c, const glm::mat2& toBody);
    bool Collides(const Collider2D& a, const Collider2D& b) const;
    bool Live(const Collider2D& c, std::uint32_t enables) const;
    void BeginTouch(b2Fixture* a, b2Fixture* b);
    void EndTouch(b2Fixture* a, b2Fixture* b);
    void Deliver(const Enter& e);

    std::array<std::uint32_t, kLayerCount> m_LayerMasks; // bit b of [a]: layer a touches layer b
    std::array<std::string, kLayerCount> m_LayerNames;
    std::unique_ptr<Callbacks> m_Callbacks; // declared before the world, which refers to it
    std::unique_ptr<b2World> m_World;
    std::vector<Collider2D*> m_Colliders; // the enabled ones
    std::vector<Collider2D*> m_Moved;     // enabled ones whose transform changed since they were synced
    std::map<PairKey, Touch> m_Touching;
    std::vector<PairKey> m_Changed; // pairs whose count changed during the step
    bool m_InStep = false;
    std::uint32_t m_FilterVersion = 0; // bumped when the layer matrix changes
};

} // namespace engine
