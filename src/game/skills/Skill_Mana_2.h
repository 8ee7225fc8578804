#pragma once
#include "game/skills/BaseSkill.h"

namespace game {

/// Every kill adds `v` mana, never above the maximum.
class Skill_Mana_2 : public BaseSkill {
public:
    void Init(Character& character, int level, const SkillConfigDatas* skillConfigData) override;
    void KillEnemy(int amount) override;

    float m_value = 0; ///< `v`
};

} // namespace game
