#pragma once
#include "game/skills/CounterSkill.h"

namespace game {

/// Every `T` kills raise the shield for `v` seconds.
class Skill_Shield_1 : public CounterSkill {
public:
    void Init(Character& character, int level, const SkillConfigDatas* skillConfigData) override;
    void KillEnemy(int amount) override { Collect(amount); }
    void Active() override;

    float m_ShieldTime = 0; ///< `v`
};

} // namespace game
