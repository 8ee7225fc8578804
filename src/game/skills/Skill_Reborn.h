#pragma once
#include "game/skills/BaseSkill.h"

namespace game {

/// One more life; two seconds after the first death the fish is reborn once more by the skill: without
/// shield, battle cry or mana refill, and with its weapon's trophies taken off.
class Skill_Reborn : public BaseSkill {
public:
    void Init(Character& character, int level, const SkillConfigDatas* skillConfigData) override;
    void LastCall() override;
    void Active() override;

    int m_RebornTime = 1; ///< skill rebirths left
};

} // namespace game
