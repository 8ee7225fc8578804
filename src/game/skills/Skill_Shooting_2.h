#pragma once
#include "game/skills/ShootingSkill.h"

namespace game {

/// Every kill shoots one projectile straight ahead, scaled `v`.
class Skill_Shooting_2 : public ShootingSkill {
public:
    void Init(Character& character, int level, const SkillConfigDatas* skillConfigData) override;
    void KillEnemy(int amount) override;

    float m_Value = 0; ///< `v`
};

} // namespace game
