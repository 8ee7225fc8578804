/*
 * Holds what projectiles share: Init ties one to the weapon that fired it, trigger contacts go to
 * that weapon's hit rule, and DesSpawn returns the object to the pool. Init must run on each
 * spawn, since a reused projectile still has its last shot's stat and weapon.
 */
#include "game/weapons/WeaponBullet.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/util/SimplePool.h"
#include "game/weapons/Weapon.h"

namespace game {

void WeaponBullet::Awake() {
    if (!m_SpriteRenderer) m_SpriteRenderer = gameObject().GetComponentInChildren<engine::SpriteRenderer>(true);
}

void WeaponBullet::Init(float value, Weapon& weapon) {
    m_Stat = value;
    m_Weapon = &weapon;
}

void WeaponBullet::DesSpawn() { SimplePool::Despawn(&gameObject()); }

void WeaponBullet::OnHitEnemy(engine::Collider2D& collider) {
    if (Weapon* weapon = m_Weapon.Get()) weapon->OnHitCharacter(collider);
}

void WeaponBullet::SetSprite(const std::string& sprite) {
    // An empty name keeps the sprite already shown.
    if (m_SpriteRenderer && !sprite.empty()) m_SpriteRenderer->sprite = sprite;
}

void WeaponBullet::OnTriggerEnter2D(engine::Collider2D& other) {
    if (m_Weapon.Get()) OnHitEnemy(other);
}

void WeaponBullet::MoveForward(float distance) { transform().Translate(transform().right() * distance); }

} // namespace game
