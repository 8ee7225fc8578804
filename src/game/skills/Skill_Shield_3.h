#pragma once
#include "game/skills/PeriodicSkill.h"

namespace game {

/// A shield of `v` seconds every `T` seconds of living time.
class Skill_Shield_3 : public PeriodicSkill {
public:
    void Init(Character& character, int level, const SkillConfigDatas* skillConfigData) override;
    void Active() override;

    float m_ShieldTime = 0; ///< `v`

protected:
    float EffectSeconds() const override { return m_ShieldTime; }
};

} // namespace game
