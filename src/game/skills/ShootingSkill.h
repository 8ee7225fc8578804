#pragma once
#include "engine/core/Resources.h"
#include "game/skills/BaseSkill.h"

namespace game {

/// Base of the three skills that shoot Fish_Bullet projectiles from the fish, along its heading.
class ShootingSkill : public BaseSkill {
public:
    const engine::Template* m_Bullet = nullptr; ///< the projectile template

protected:
    void Awake() override;
    /// One projectile from the skill's position, turned `angle` degrees from the heading, scaled `scale`.
    void Shoot(float angle, float scale) const;
};

} // namespace game
