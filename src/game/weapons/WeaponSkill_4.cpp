/*
 * Switches on a magnet that drags food to the weapon's tip and eats it there. Active throws a
 * blade and enables the circle; UpdateSkill then moves nearby items until they enter it, and
 * OnTriggerEnter2D decides by tag what the owner gains. The circle's enabled flag is the state
 * they all share, and SetOn switches the aura along with it.
 */
#include "game/weapons/WeaponSkill_4.h"

#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterTrigger.h"
#include "game/characters/Gold.h"
#include "game/characters/ShuShi.h"
#include "game/match/GameManager.h"
#include "game/util/MoveTowards.h"
#include "game/util/SimplePool.h"
#include "game/util/Singleton.h"
#include "game/weapons/Weapon.h"
#include "game/weapons/WeaponBullet_4.h"

namespace game {

void WeaponSkill_4::Init(Weapon& weapon, int level, const SkillConfigDatas* skillConfigData) {
    WeaponBaseSkill::Init(weapon, level, skillConfigData);
    m_SuckRange = ValueByLevel(skillConfigData, level);
}

void WeaponSkill_4::SetOn(bool on) {
    if (m_Colleter) m_Colleter->SetEnabled(on);
    if (m_Aura) {
        m_Aura->SetActive(on);
        // Written at each switch, so the aura follows the range that Init stored last.
        m_Aura->transform.SetLocalScale(glm::vec3(m_SuckRange));
    }
}

void WeaponSkill_4::Active() {
    Weapon* w = m_Weapon.Get();
    if (!w) return;
    const engine::Transform& tip = *w->m_ShootPoint;
    // A failed spawn costs the blade alone; the magnet still comes on.
    if (auto* blade = SimplePool::Spawn<WeaponBullet_4>(m_Bullet, tip.position(), tip.rotation())) blade->Init(0, *w);
    SetOn(true);
    // UpdateSkill switches off once this is zero or less, so enabling the circle without refilling
    // the timer would end the magnet on its next update.
    m_ActiveTime = kOnSeconds;
}

void WeaponSkill_4::ResetSkill() {
    m_ActiveTime = -1;
    SetOn(false);
}

void WeaponSkill_4::UpdateSkill() {
    const Weapon* w = m_Weapon.Get();
    if (!w || !m_Colleter || !m_Colleter->enabled()) return;
    if (m_ActiveTime <= 0) {
        SetOn(false);
        return;
    }
    const glm::vec3 tip = w->m_ShootPoint->position();
    // The range grows with the weapon: a level value of 3 at size 1.2 pulls from 3.6 units.
    suckRange = engine::Physics2D::OverlapCircleAll({tip.x, tip.y}, m_SuckRange * w->m_CurrentSize, m_ItemLayer);
    const float dt = engine::Time::deltaTime;
    m_ActiveTime -= dt;
    for (engine::Collider2D* item : suckRange) {
        engine::Transform& t = item->transform();
        // At 50 units a second an item moves 1 unit in a 0.02 second frame. This just brings it
        // closer; the eating waits for the trigger.
        t.SetPosition(MoveTowards(t.position(), tip, kPullSpeed * dt));
    }
}

void WeaponSkill_4::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!m_Colleter || !m_Colleter->enabled()) return;
    const Weapon* w = m_Weapon.Get();
    Character* owner = w ? w->m_Charater.Get() : nullptr;
    if (!owner) return;
    engine::GameObject& item = other.gameObject();
    GameManager& manager = Singleton<GameManager>::Instance();
    if (item.CompareTag(CharacterTrigger::kStarTag)) {
        // A star is moved to a random point instead of being despawned, so it stays in play to be
        // eaten again.
        item.transform.SetPosition(manager.RandomPointInArena());
        owner->EatStar();
    } else if (item.CompareTag(CharacterTrigger::kShushiTag)) {
        owner->EatShuShi();
        // Eaten is gone, as when the fish itself touches it: left lying, it would feed the magnet again.
        if (ShuShi* shushi = item.GetComponent<ShuShi>()) shushi->Despawn();
    } else if (item.CompareTag(CharacterTrigger::kGoldTag)) {
        // Gold is credited for the player's fish alone, but it disappears whoever takes it.
        // CollectGold is given the item's transform, so it comes before the item returns to the
        // pool.
        if (owner->IsPlayerCharacter())
            if (const Gold* gold = item.GetComponent<Gold>()) manager.CollectGold(item.transform, gold->GetGloldValue());
        manager.RemoveItem(&item);
        SimplePool::Despawn(&item);
    }
}

WeaponBaseSkill::Reach WeaponSkill_4::GetReach() const {
    // Food lies everywhere: the magnet is worth turning on whenever it is off.
    const bool on = m_Colleter && m_Colleter->enabled();
    // Infinity makes any distance near enough while the magnet is off; zero while it is on gives
    // no reason to press again.
    return {on ? 0.0f : std::numeric_limits<float>::infinity(), 180.0f};
}

} // namespace game
