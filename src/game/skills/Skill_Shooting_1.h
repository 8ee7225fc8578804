#pragma once
#include "game/skills/ShootingSkill.h"

namespace game {

/// Shoots one projectile straight ahead every `v` seconds of living time.
class Skill_Shooting_1 : public ShootingSkill {
public:
    void Init(Character& character, int level, const SkillConfigDatas* skillConfigData) override;
    void UpdateSkill() override;
    float m_NextShootingTime = 0; ///< seconds since the last shot

    float m_ShootingRate = 0; ///< `v`
};

} // namespace game
