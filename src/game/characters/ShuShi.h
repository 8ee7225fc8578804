#pragma once
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class CircleCollider2D;
class SpriteRenderer;
} // namespace engine

namespace game {

/// A sushi dropped by a dying fish: it flies out to where it lands and can be eaten from then on.
/// The eating fish's trigger removes it (see CharacterTrigger).
class ShuShi : public engine::Component {
public:
    static constexpr float kMoveSeconds = 0.7f;

    /// Not edible, a random picture, then flies to `pos`.
    void Init(const glm::vec3& pos);
    /// Flies to `pos`; edible once it lands.
    void Move(const glm::vec3& pos);
    /// Back to the pool and off the arena's item list.
    void Despawn();

    engine::SpriteRenderer* m_SpriteRen = nullptr;
    std::vector<std::string> m_Sprite;
    engine::CircleCollider2D* m_HitBox = nullptr;
    bool m_isActive = false;
    engine::Tween t;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void StopMove();
};

} // namespace game
