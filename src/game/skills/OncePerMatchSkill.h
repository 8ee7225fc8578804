#pragma once
#include "game/skills/BaseSkill.h"

namespace game {

/// A skill that fires at the first battle cry after Init, that is at the match start; the battle cries of
/// later rebirths find it spent.
class OncePerMatchSkill : public BaseSkill {
public:
    void Init(Character& character, int level, const SkillConfigDatas* skillConfigData) override;
    void Battlecry() override;
    bool IsGoodToActive() override { return m_ActiveCount == 0; }

    int m_ActiveCount = 0; ///< activations since Init
};

} // namespace game
