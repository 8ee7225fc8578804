#pragma once
#include "engine/core/Resources.h"
#include "game/weapons/WeaponBaseSkill.h"

namespace game {

/// Electric shot: a bolt scaled `v` flies from the tip along the heading, 20 units a second for 4 seconds.
class WeaponSkill_2 : public WeaponBaseSkill {
public:
    void Init(Weapon& weapon, int level, const SkillConfigDatas* skillConfigData) override;
    void Active() override;
    Reach GetReach() const override { return {40.0f, 8.0f}; }

    const engine::Template* m_Bullet = nullptr;
    float m_ValueBylevel = 0;
};

} // namespace game
