#pragma once
#include "game/skills/ShootingSkill.h"

namespace game {

/// Every kill while alive shoots a fan of `v` projectiles 20 degrees apart: the first at `v` × 10 − 10 degrees.
class Skill_Shooting_3 : public ShootingSkill {
public:
    void Init(Character& character, int level, const SkillConfigDatas* skillConfigData) override;
    static constexpr float kFanStep = 20.0f;
    void KillEnemy(int amount) override;

    float m_Value = 0; ///< `v`
};

} // namespace game
