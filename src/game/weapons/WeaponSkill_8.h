#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Resources.h"
#include "game/weapons/WeaponBaseSkill.h"

namespace game {

class WeaponBullet_8;

/// Transformation: the fish turns into a spinning blade body for `v` seconds and cannot be killed
/// meanwhile; the body kills what it touches. Only its own timer ends it, even across the owner's death.
class WeaponSkill_8 : public WeaponBaseSkill {
public:
    void Init(Weapon& weapon, int level, const SkillConfigDatas* skillConfigData) override;
    void Active() override;
    Reach GetReach() const override;

    int m_Star = 1;
    std::vector<const engine::Template*> m_Bodies; ///< one per star, element 0 for star 1
    engine::Ref<WeaponBullet_8> m_Object;
    engine::RoutineHandle m_CoActive;

protected:
    /// A weapon pooled mid-transformation (the match ended) must not leave its fish hidden and untouchable.
    void OnDisable() override { End(); }

private:
    engine::Routine WaitToEnd();
    void End();
};

} // namespace game
