/*
 * Swaps the fish for a blade body for a set time. Active calls Transfiguration(false), hangs the
 * body on the fish's model and starts a wait, after which End removes the body and undoes the
 * change. m_Object and m_CoActive hold the current body and wait, so a second press can replace
 * both.
 */
#include "game/weapons/WeaponSkill_8.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/characters/Character.h"
#include "game/util/SimplePool.h"
#include "game/weapons/Weapon.h"
#include "game/weapons/WeaponBullet_8.h"
#include "game/weapons/WeaponSkillTemplates.h"

namespace game {

void WeaponSkill_8::Init(Weapon& weapon, int level, const SkillConfigDatas* skillConfigData) {
    WeaponBaseSkill::Init(weapon, level, skillConfigData);
    m_Star = weapon.m_Star;
    // The level's value is the body's lifetime in seconds, which WaitToEnd waits out.
    m_Time = ValueByLevel(skillConfigData, level);
}

void WeaponSkill_8::Active() {
    Weapon* w = m_Weapon.Get();
    Character* owner = w ? w->m_Charater.Get() : nullptr;
    if (!owner || m_Bodies.empty()) return;
    owner->Transfiguration(false);
    if (WeaponBullet_8* old = m_Object.Get()) old->DesSpawn(); // a second press keeps one body
    // A star outside the list takes the nearest form: with three bodies, star 5 uses index 2 and
    // star 0 uses index 0. The empty check above matters here, as std::clamp needs its upper bound
    // to be no less than 1.
    const std::size_t star = static_cast<std::size_t>(std::clamp(m_Star, 1, static_cast<int>(m_Bodies.size())));
    auto* body = SimplePool::Spawn<WeaponBullet_8>(m_Bodies[star - 1], owner->m_CharacterModelTrans->position());
    if (body) {
        body->transform().SetParent(owner->m_CharacterModelTrans, false);
        body->Init(-1, *w);
        m_Object = body;
    }
    // The earlier wait would otherwise end the new body before its time.
    StopRoutine(m_CoActive);
    m_CoActive = StartRoutine(WaitToEnd());
}

engine::Routine WeaponSkill_8::WaitToEnd() {
    co_await engine::WaitSeconds{m_Time};
    End();
}

void WeaponSkill_8::End() {
    if (WeaponBullet_8* body = m_Object.Get()) body->DesSpawn();
    m_Object.Reset();
    Weapon* w = m_Weapon.Get();
    Character* owner = w ? w->m_Charater.Get() : nullptr;
    // An owner whose isGodMode is already off is left as it is.
    if (owner && owner->isGodMode) owner->Transfiguration(true);
}

// For a fish of size 1 this gives 1.5 × 1.5 × 1 × 2 = 4.5 units, twice the body's radius.
WeaponBaseSkill::Reach WeaponSkill_8::GetReach() const {
    const Weapon* w = m_Weapon.Get();
    const Character* owner = w ? w->m_Charater.Get() : nullptr;
    // The body is untouchable for a while: worth it when a fish is close enough to run into.
    return {owner ? kBladeFormRadius * WeaponBullet_8::kScale * owner->GetTotalSize() * 2.0f : 0.0f, 180.0f};
}

} // namespace game
