#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class Weapon;
struct SkillConfigDatas;

/// A weapon skill: an active power the player fires with the skill button. Only the player's weapon skill
/// is initialised; a skill that was never initialised does nothing when fired.
class WeaponBaseSkill : public engine::Component {
public:
    static constexpr float kDefaultTime = 3.0f;

    /// Where the skill can kill, for a brain deciding whether firing is worth it: within `distance` world
    /// units of the fish, inside `halfAngle` degrees either side of its heading (180: all around).
    struct Reach {
        float distance = 0;
        float halfAngle = 180;
    };

    /// Stores weapon and level; m_Time = 3. `skillConfigData` may be null: the level value then reads 0.
    virtual void Init(Weapon& weapon, int level, const SkillConfigDatas* skillConfigData);
    virtual void UpdateSkill() {}
    virtual void Active() {}
    virtual void ResetSkill() {}
    virtual Reach GetReach() const { return {}; }

    int m_Level = 0;
    engine::Ref<Weapon> m_Weapon;
    float m_Time = kDefaultTime;

protected:
    /// The row's value for the level (`v`), 0 without a row.
    static float ValueByLevel(const SkillConfigDatas* row, int level);
};

} // namespace game
