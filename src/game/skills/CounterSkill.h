#pragma once
#include "game/skills/BaseSkill.h"

namespace game {

/// A skill that fires once every `T` events of its kind (kills or stars); with `T` of 0 or 1 on every one.
/// The count survives death and rebirth; only the next Init clears it.
class CounterSkill : public BaseSkill {
public:
    void Init(Character& character, int level, const SkillConfigDatas* skillConfigData) override;

    int m_CollectHead = 0; ///< events since the last activation
    int m_TargetHead = 0;  ///< `T`

protected:
    /// Adds `amount` events and activates once the target is reached.
    void Collect(int amount);
};

} // namespace game
