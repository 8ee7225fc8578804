/*
 * Forwards trigger contacts to the weapon and drops them while m_WeaponMain is null; Active
 * switches the whole trigger object.
 */
#include "game/weapons/WeaponTrigger.h"

#include "engine/core/GameObject.h"
#include "game/weapons/Weapon.h"

namespace game {

void WeaponTrigger::Active(bool active) { gameObject().SetActive(active); }

void WeaponTrigger::OnTriggerEnter2D(engine::Collider2D& other) {
    if (m_WeaponMain) m_WeaponMain->OnHitCharacter(other);
}

} // namespace game
