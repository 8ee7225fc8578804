#pragma once
#include <vector>

#include "engine/core/Resources.h"
#include "game/weapons/WeaponBaseSkill.h"

namespace engine {
class CircleCollider2D;
class Collider2D;
class GameObject;
} // namespace engine

namespace game {

/// Magnet: throws a spinning blade 10 units ahead, then pulls every star, sushi and gold within `v` × the
/// weapon's size of the tip towards it and eats what reaches the tip, until the owner dies. Lives on its
/// own object at the weapon's tip, with the eating circle.
class WeaponSkill_4 : public WeaponBaseSkill {
public:
    static constexpr float kOnSeconds = 1000.0f;
    static constexpr float kPullSpeed = 50.0f; ///< units per second

    void Init(Weapon& weapon, int level, const SkillConfigDatas* skillConfigData) override;
    void UpdateSkill() override;
    void Active() override;
    void ResetSkill() override;
    Reach GetReach() const override;

    const engine::Template* m_Bullet = nullptr;
    std::uint32_t m_ItemLayer = 0;
    engine::CircleCollider2D* m_Colleter = nullptr; ///< the eating circle; on while the magnet works
    engine::GameObject* m_Aura = nullptr;           ///< shows the pull range while the magnet works
    float m_ActiveTime = -1;
    float m_SuckRange = 0;
    std::vector<engine::Collider2D*> suckRange;

protected:
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    void SetOn(bool on);
};

} // namespace game
