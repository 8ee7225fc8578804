#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class Character;

/// The projectile of the shooting fish skills: flies along its own x axis for 1.5 seconds and kills the
/// first other fish it meets as a kill of its shooter (so a shield spends it harmlessly). It still kills
/// after its shooter died.
class Fish_Bullet : public engine::Component {
public:
    static constexpr float kAliveTime = 1.5f;

    virtual void Init(Character& character);
    /// Turns the projectile `angleZ` degrees further about z.
    void SetRotation(float angleZ);
    void OnHitEnemy(Character& enemy);

    float m_AliveTime = 0;
    float m_Speed = 30.0f; ///< units per second
    engine::Transform* m_Transform = nullptr;
    engine::Ref<Character> m_Character;

protected:
    void Awake() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

} // namespace game
