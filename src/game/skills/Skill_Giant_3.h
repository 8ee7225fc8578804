#pragma once
#include "game/skills/OncePerMatchSkill.h"

namespace game {

/// At the match start the fish grows by `v` per cent of its base size, for the whole match.
class Skill_Giant_3 : public OncePerMatchSkill {
public:
    void Init(Character& character, int level, const SkillConfigDatas* skillConfigData) override;
    void Active() override;

    float m_UpSizeValue = 0; ///< `v`
};

} // namespace game
