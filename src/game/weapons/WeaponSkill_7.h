#pragma once
#include "engine/core/Resources.h"
#include "game/weapons/WeaponBaseSkill.h"

namespace engine {
class Transform;
}

namespace game {

/// Boomerang: the blade itself flies `v` × 5 units ahead, hovers, and comes back to the weapon.
class WeaponSkill_7 : public WeaponBaseSkill {
public:
    static constexpr float kReachFactor = 5.0f;
    static constexpr float kScale = 1.5f;

    void Init(Weapon& weapon, int level, const SkillConfigDatas* skillConfigData) override;
    void Active() override;
    Reach GetReach() const override { return {m_Range * kReachFactor, 10.0f}; }

    const engine::Template* m_bullet = nullptr;
    engine::Transform* m_ShootPoint = nullptr;
    float m_Range = 0;
};

} // namespace game
