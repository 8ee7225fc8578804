#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Resources.h"
#include "game/weapons/WeaponBaseSkill.h"

namespace game {

class Spike;

/// Spike ring: six blades round the fish for 3 seconds, in six of seven equal sectors (the one at 0
/// degrees stays open). The ring rides on the weapon's tip, so it grows with the fish and the blade;
/// on top of that each star makes it larger (RingScale).
class WeaponSkill_6 : public WeaponBaseSkill {
public:
    static constexpr float kRingSeconds = 3.0f;
    static constexpr float kGrowSeconds = 0.12f;

    void Init(Weapon& weapon, int level, const SkillConfigDatas* skillConfigData) override;
    void Active() override;
    void ResetSkill() override { Inactive(); }
    void Inactive();
    Reach GetReach() const override;
    /// 1.25 at star 1, +0.5 a star; relative to the tip, which carries the fish's and the blade's size.
    float RingScale() const;

    const engine::Template* m_Spike = nullptr;
    float m_SpikeCount = 6;
    engine::RoutineHandle m_coActiveSkill;
    std::vector<engine::Ref<Spike>> m_Spikes;

private:
    engine::Routine ActiveSkill();
};

} // namespace game
