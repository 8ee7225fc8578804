#pragma once
#include "game/skills/BaseSkill.h"

namespace game {

/// `v` per cent larger while dashing; back to size the first frame the dash stops.
class Skill_Giant_1 : public BaseSkill {
public:
    void Init(Character& character, int level, const SkillConfigDatas* skillConfigData) override;
    void UpdateSkill() override;

    float m_UpSizeValue = 0; ///< `v`
};

} // namespace game
