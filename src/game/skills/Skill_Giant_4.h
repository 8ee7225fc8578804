#pragma once
#include "game/skills/CounterSkill.h"

namespace game {

/// Every `T` kills the fish grows by `v` per cent of its base size, for the rest of the match.
class Skill_Giant_4 : public CounterSkill {
public:
    void Init(Character& character, int level, const SkillConfigDatas* skillConfigData) override;
    void KillEnemy(int amount) override { Collect(amount); }
    void Active() override;

    float m_UpSizeValue = 0; ///< `v`
};

} // namespace game
