#pragma once
#include "game/skills/BaseSkill.h"

namespace game {

/// Every star eaten adds `v` mana, never above the maximum.
class Skill_Mana_1 : public BaseSkill {
public:
    void Init(Character& character, int level, const SkillConfigDatas* skillConfigData) override;
    void CollectPoint(int amount) override;

    float m_Value = 0; ///< `v`
};

} // namespace game
