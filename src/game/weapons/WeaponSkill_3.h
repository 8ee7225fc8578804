#pragma once
#include "engine/core/Resources.h"
#include "game/weapons/WeaponBaseSkill.h"

namespace engine {
class Transform;
}

namespace game {

/// Laser: a ray from the tip straight along the weapon kills the first fish it meets, for two trophies and
/// three points. It reaches `v` units × the weapon's lasting size, so trophies lengthen it with the blade.
class WeaponSkill_3 : public WeaponBaseSkill {
public:
    void Init(Weapon& weapon, int level, const SkillConfigDatas* skillConfigData) override;
    void Active() override;
    Reach GetReach() const override { return {RayLength(), 4.0f}; }
    /// The ray's length now: m_Range × the weapon's m_CurrentSize.
    float RayLength() const;

    float m_Range = 0; ///< `v`: the ray's length at the weapon's first size
    engine::Transform* m_ShootPoint = nullptr;
    const engine::Template* m_LaserEffect = nullptr;
};

} // namespace game
