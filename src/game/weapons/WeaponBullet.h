#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class Weapon;

/// A projectile of a weapon skill, taken from the pool. It kills by its weapon's own hit rule (so it
/// spares protected fish, spares bosses unless the player launched it, and kills nothing while its
/// weapon is inactive), and goes on after a hit: one projectile can kill several fish.
class WeaponBullet : public engine::Component {
public:
    virtual void Init(float value, Weapon& weapon);
    virtual void DesSpawn();
    virtual void OnHitEnemy(engine::Collider2D& collider);
    void SetSprite(const std::string& sprite);

    engine::SpriteRenderer* m_SpriteRenderer = nullptr;
    engine::Ref<Weapon> m_Weapon;
    float m_Stat = 0;

protected:
    void Awake() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    /// Moves `distance` along the projectile's own x axis.
    void MoveForward(float distance);
};

} // namespace game
