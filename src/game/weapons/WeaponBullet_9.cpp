/*
 * Moves a blade forward each frame until its timer runs out, then despawns it; Init refills the
 * timer, which a reused blade would otherwise bring back spent.
 */
#include "game/weapons/WeaponBullet_9.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace game {

void WeaponBullet_9::Init(float angle, float size) {
    m_AliveTime = kAliveTime;
    // The turn is added to the rotation given at spawn, which serves as the middle heading.
    transform().SetLocalRotation(transform().localRotation() * glm::angleAxis(glm::radians(angle), glm::vec3(0, 0, 1)));
    transform().SetLocalScale(glm::vec3(size));
}

void WeaponBullet_9::Update() {
    const float dt = engine::Time::deltaTime;
    MoveForward(m_Speed * dt);
    if (m_AliveTime > 0) {
        m_AliveTime -= dt;
    } else {
        DesSpawn();
    }
}

} // namespace game
