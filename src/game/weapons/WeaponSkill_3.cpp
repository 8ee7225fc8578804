/*
 * Fires an instant ray from the weapon's tip. Active shows the beam, casts once against the Fish
 * layer and rewards the owner for the victim. Beam and cast take the same length from RayLength,
 * so the picture ends where the ray does. A miss still shows the beam.
 */
#include "game/weapons/WeaponSkill_3.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterTrigger.h"
#include "game/util/Layers.h"
#include "game/util/SimplePool.h"
#include "game/weapons/Weapon.h"
#include "game/weapons/WeaponSkillTemplates.h"

namespace game {

void WeaponSkill_3::Init(Weapon& weapon, int level, const SkillConfigDatas* skillConfigData) {
    WeaponBaseSkill::Init(weapon, level, skillConfigData);
    m_Range = ValueByLevel(skillConfigData, level);
    m_ShootPoint = weapon.m_ShootPoint;
}

float WeaponSkill_3::RayLength() const {
    const Weapon* w = m_Weapon.Get();
    // A level value of 6 on a weapon of size 1.5 gives 9 units.
    return w ? m_Range * w->m_CurrentSize : 0.0f;
}

void WeaponSkill_3::Active() {
    Weapon* w = m_Weapon.Get();
    Character* owner = w ? w->m_Charater.Get() : nullptr;
    if (!owner || !m_ShootPoint) return;
    const float length = RayLength();
    const glm::vec3 from = m_ShootPoint->position();
    const glm::vec3 dir = m_ShootPoint->right(); // our weapons point along their tip's +x
    // The beam's object is its middle, so a 9-unit ray places it 4.5 units ahead and scales it 9 /
    // 8 = 1.125 along x, leaving the thickness alone.
    if (engine::GameObject* fx = SimplePool::Spawn(m_LaserEffect, from + dir * (length / 2.0f), owner->GetRotation()))
        fx->transform.SetLocalScale({length / kLaserSpriteLength, 1.0f, 1.0f});

    const engine::RaycastHit2D hit =
        engine::Physics2D::Raycast({from.x, from.y}, {dir.x, dir.y}, length, Layers::Mask(Layers::Fish));
    // One hit decides the shot: if it is refused below, the ray does not go on to a fish behind
    // it.
    if (!hit.collider) return;
    const CharacterTrigger* trigger = hit.collider->gameObject().GetComponent<CharacterTrigger>();
    Character* victim = trigger ? trigger->m_Character.Get() : nullptr;
    // The cases OnKillEnemy refuses pay no extra trophy either.
    if (!victim || victim == owner || victim->IsProteced() || victim->m_IsDead) return;
    owner->OnKillEnemy(*victim);
    w->CollectHead(victim->m_Skrull);
    w->IncreaseAccumulatedPoints();
}

} // namespace game
