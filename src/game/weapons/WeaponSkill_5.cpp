/*
 * Spawns a cut centred on the slash point, turned at random and sized by the fish and its blade.
 * Cut and GetReach both take their size from CutScale, so the reported reach keeps step with the
 * cut.
 */
#include "game/weapons/WeaponSkill_5.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/platform/Random.h"
#include "game/characters/Character.h"
#include "game/util/SimplePool.h"
#include "game/weapons/Weapon.h"
#include "game/weapons/WeaponBullet_5.h"
#include "game/weapons/WeaponSkillTemplates.h"

namespace game {

namespace {
// The cut grows with what swings it: the fish's size and the blade's.
float CutScale(const Weapon& w) {
    // A fish of size 1.5 with a blade of size 1.2 gives 1.8, so a cut reaches 3.6 × 1.8 = 6.48
    // units. Without an owner the blade's size counts alone.
    const Character* owner = w.m_Charater.Get();
    return (owner ? owner->GetTotalSize() : 1.0f) * w.m_CurrentSize;
}
} // namespace

void WeaponSkill_5::Cut() {
    Weapon* w = m_Weapon.Get();
    if (!w || !m_SlashPoint) return;
    const float angle = engine::Random::Default().RangeFloat(0.0f, 360.0f);
    auto* cut = SimplePool::Spawn<WeaponBullet_5>(m_Cut, m_SlashPoint->position());
    if (!cut) return;
    cut->transform().SetLocalRotation(glm::angleAxis(glm::radians(angle), glm::vec3(0, 0, 1)));
    cut->transform().SetLocalScale(glm::vec3(CutScale(*w)));
    cut->Init(-1, *w);
}

WeaponBaseSkill::Reach WeaponSkill_5::GetReach() const {
    const Weapon* w = m_Weapon.Get();
    return {w ? kCutRadius * CutScale(*w) : 0.0f, 180.0f};
}

} // namespace game
