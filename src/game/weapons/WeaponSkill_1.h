#pragma once
#include "game/weapons/WeaponBaseSkill.h"

namespace game {

/// Growth: the weapon grows by 4 × `v` per cent for 3 seconds.
class WeaponSkill_1 : public WeaponBaseSkill {
public:
    static constexpr float kGrowthFactor = 4.0f;

    void Init(Weapon& weapon, int level, const SkillConfigDatas* skillConfigData) override;
    void Active() override;
    void ResetSkill() override { m_Time = 10.0f; }
    Reach GetReach() const override;

    float m_ValueByLevel = 0;
    float m_ActiveTime = 3.0f;
};

} // namespace game
