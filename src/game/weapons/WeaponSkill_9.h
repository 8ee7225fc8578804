#pragma once
#include "engine/core/Resources.h"
#include "game/weapons/WeaponBaseSkill.h"

namespace game {

/// Fan: `v` copies of the blade fly out from the tip 20 degrees apart (three at +20, 0 and −20) for 0.7 s.
class WeaponSkill_9 : public WeaponBaseSkill {
public:
    static constexpr float kFanStep = 20.0f;

    void Init(Weapon& weapon, int level, const SkillConfigDatas* skillConfigData) override;
    void Active() override;
    Reach GetReach() const override;

    const engine::Template* m_Bullet = nullptr;
    float m_BulletCount = 0;
};

} // namespace game
