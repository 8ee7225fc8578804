/*
 * Flies a blade out to a fixed point and back in two legs that share one arrival test and one hold
 * timer; isBack tells which leg is running. SetDestination must be called at each launch, because
 * it resets what a pooled blade keeps from its last flight.
 */
#include "game/weapons/WeaponBullet_7.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/util/MoveTowards.h"
#include "game/weapons/Weapon.h"

namespace game {

void WeaponBullet_7::SetDestination(engine::Transform& startPos, const glm::vec3& endPos) {
    m_StartPos = &startPos;
    m_EndPos = endPos;
    m_Destination = endPos;
    isBack = false;
    m_CurrentHoldTime = m_HoldTime;
}

void WeaponBullet_7::Update() {
    // The way back leads to the weapon: without it there is nowhere to return to.
    if (!m_StartPos || !m_Weapon.Get()) {
        DesSpawn();
        return;
    }
    const float dt = engine::Time::deltaTime;
    const glm::vec3 at = transform().position();
    if (glm::length(at - m_Destination) < kArrivedDistance) {
        m_CurrentHoldTime -= dt;
        // The timer isn't refilled at the turn, so it is already spent on the way back and the
        // blade goes on the first frame it is within 0.1 units of the tip.
        if (m_CurrentHoldTime <= 0) {
            if (isBack) {
                DesSpawn();
                return;
            }
            isBack = true;
            m_Destination = m_StartPos->position();
        }
    } else {
        if (isBack) m_Destination = m_StartPos->position();
        transform().SetPosition(MoveTowards(at, m_Destination, m_Speed * dt));
    }
    transform().SetLocalRotation(transform().localRotation() *
                                 glm::angleAxis(glm::radians(kSpinDegrees * dt), glm::vec3(0, 0, 1)));
}

} // namespace game
