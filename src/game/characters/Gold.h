#pragma once
#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class Collider2D;
}

namespace game {

/// A piece of gold dropped by a fish the player killed: it bursts out a little and can be picked up
/// once it stops. Only the player is paid for it (see CharacterTrigger).
class Gold : public engine::Component {
public:
    static constexpr float kMoveSeconds = 0.55f;
    static constexpr float kScatter = 4.0f; ///< each axis of the burst is uniform in [−kScatter, kScatter]

    void Init(int value);
    void Move();
    int GetGloldValue() const { return m_GloldValue; }

    int m_GloldValue = 0;
    engine::Collider2D* m_HitBox = nullptr;
    bool m_isActive = false;
    engine::Tween t;

protected:
    void Awake() override;
    void OnDisable() override;
};

} // namespace game
