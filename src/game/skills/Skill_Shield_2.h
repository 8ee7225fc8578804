#pragma once
#include "game/skills/OncePerMatchSkill.h"

namespace game {

/// At the match start a shield of `v` seconds; it replaces the 3-second start shield.
class Skill_Shield_2 : public OncePerMatchSkill {
public:
    void Init(Character& character, int level, const SkillConfigDatas* skillConfigData) override;
    void Active() override;

    float m_ShieldTime = 0; ///< `v`
};

} // namespace game
