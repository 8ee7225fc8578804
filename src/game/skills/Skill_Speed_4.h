#pragma once
#include "game/skills/OncePerMatchSkill.h"

namespace game {

/// At the match start the normal speed rises by `v` per cent, for the whole match.
class Skill_Speed_4 : public OncePerMatchSkill {
public:
    void Init(Character& character, int level, const SkillConfigDatas* skillConfigData) override;
    void Active() override;

    float m_SpeedUpValue = 0; ///< `v`
};

} // namespace game
