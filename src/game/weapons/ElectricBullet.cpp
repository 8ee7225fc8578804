/*
 * Flies a pooled bolt straight along its own x axis until its timer runs out, then returns it to
 * the pool.
 */
#include "game/weapons/ElectricBullet.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace game {

void ElectricBullet::Init(float value, Weapon& weapon) {
    WeaponBullet::Init(value, weapon);
    // Reads m_Stat, so it must follow the base Init.
    SetSize();
    m_AliveTime = kAliveTime;
}

void ElectricBullet::SetSize() { transform().SetLocalScale(glm::vec3(m_Stat)); }

void ElectricBullet::Update() {
    const float dt = engine::Time::deltaTime;
    MoveForward(kSpeed * dt);
    if (m_AliveTime > 0) {
        m_AliveTime -= dt;
    } else {
        DesSpawn();
    }
}

} // namespace game
