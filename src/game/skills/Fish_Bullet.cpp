/*
 * Moves a pooled projectile until it meets another character or its time runs out, and credits the
 * kill to the shooter. Init must run for every shot, as it sets the shooter and refills the
 * lifetime. At the default speed a shot covers about 45 units in 1.5 seconds.
 */
#include "game/skills/Fish_Bullet.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterTrigger.h"
#include "game/util/SimplePool.h"

namespace game {

void Fish_Bullet::Awake() { m_Transform = &transform(); }

void Fish_Bullet::Init(Character& character) {
    m_Character = &character;
    m_AliveTime = kAliveTime;
}

void Fish_Bullet::SetRotation(float angleZ) {
    // The turn is applied on top of the present rotation, so repeated calls add up.
    m_Transform->SetLocalRotation(m_Transform->localRotation() * glm::angleAxis(glm::radians(angleZ), glm::vec3(0, 0, 1)));
}

void Fish_Bullet::Update() {
    const float dt = engine::Time::deltaTime;
    m_Transform->Translate(m_Transform->right() * m_Speed * dt);
    if (m_AliveTime > 0) {
        m_AliveTime -= dt;
    } else {
        SimplePool::Despawn(&gameObject());
    }
}

void Fish_Bullet::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!gameObject().activeInHierarchy()) return; // spent earlier in this step
    const CharacterTrigger* trigger = other.gameObject().GetComponent<CharacterTrigger>();
    Character* target = trigger ? trigger->m_Character.Get() : nullptr;
    Character* shooter = m_Character.Get();
    if (!target || target == shooter) return;
    // Despawning comes before the kill is reported, so one projectile cannot claim a second fish
    // in the same step.
    SimplePool::Despawn(&gameObject());
    OnHitEnemy(*target);
}

void Fish_Bullet::OnHitEnemy(Character& enemy) {
    if (Character* shooter = m_Character.Get()) shooter->OnKillEnemy(enemy);
}

} // namespace game
