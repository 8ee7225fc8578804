/*
 * Spins a blade while moving it to a point fixed at launch, so later turns of the weapon do not
 * bend its path; the timer, not arrival, ends it.
 */
#include "game/weapons/WeaponBullet_4.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/util/MoveTowards.h"
#include "game/weapons/Weapon.h"

namespace game {

void WeaponBullet_4::Init(float value, Weapon& weapon) {
    WeaponBullet::Init(value, weapon);
    transform().SetLocalScale(glm::vec3(weapon.m_CurrentSize * 0.5f));
    // Our weapons point along their tip's +x.
    const engine::Transform& tip = *weapon.m_ShootPoint;
    // At the default 30 units a second the 10 units take a third of a second; the blade then spins
    // in place until its time is up.
    m_Destination = tip.position() + tip.right() * kThrowDistance;
    m_AliveTime = kAliveTime;
}

void WeaponBullet_4::Update() {
    const float dt = engine::Time::deltaTime;
    transform().SetLocalRotation(transform().localRotation() *
                                 glm::angleAxis(glm::radians(kSpinDegrees * dt), glm::vec3(0, 0, 1)));
    if (m_AliveTime > 0) {
        m_AliveTime -= dt;
        transform().SetPosition(MoveTowards(transform().position(), m_Destination, m_Speed * dt));
    } else {
        DesSpawn();
    }
}

} // namespace game
