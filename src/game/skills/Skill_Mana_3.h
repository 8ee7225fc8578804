#pragma once
#include "game/skills/OncePerMatchSkill.h"

namespace game {

/// At the match start the mana maximum rises by `v` per cent; the mana itself does not.
class Skill_Mana_3 : public OncePerMatchSkill {
public:
    void Init(Character& character, int level, const SkillConfigDatas* skillConfigData) override;
    void Active() override;

    float m_Value = 0; ///< `v`
};

} // namespace game
