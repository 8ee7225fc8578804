/*
 * Each frame the heading pivot turns toward the wanted direction, then the whole object moves
 * along the pivot's right axis, so the fish swims in arcs instead of sliding sideways. Callers
 * only set the direction, dash flag and boosts; Update reads them. The root itself is never turned
 * here. A dead fish stops moving.
 */
#include "game/characters/CharacterMovement.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/characters/Character.h"
#include "game/gamedata/GameDataTables.h"
#include "game/match/GameManager.h"
#include "game/util/Singleton.h"

namespace game {

namespace {
constexpr float kMinDirectionLength = 0.00001f;
constexpr float kSameRotationDot = 0.999999f;
} // namespace

void CharacterMovement::Awake() {
    if (!m_Character) m_Character = gameObject().GetComponent<Character>();
}

void CharacterMovement::OnEnable() {
    m_CurrentSpeed = m_NomalSpeed;
    if (m_CharacterControll) m_CharacterControll->SetLocalScale(glm::vec3(1.0f));
}

void CharacterMovement::OnDisable() {
    // Deactivation ends the boost routine before it can clear its flag; a pooled fish must not come back boosted.
    m_IsSpeedUp = false;
}

void CharacterMovement::Update() {
    if (!m_Character) return;
    if (!m_Character->m_IsDead) Move();
    if (m_Character->IsPlayerCharacter()) {
        const GameManager& arena = Singleton<GameManager>::Instance();
        // Clamping follows the move, so a step past the border is undone within the same frame.
        glm::vec3 p = transform().position();
        p.x = std::clamp(p.x, arena.m_MinX, arena.m_MaxX);
        p.y = std::clamp(p.y, arena.m_MinY, arena.m_MaxY);
        p.z = 0.0f;
        transform().SetPosition(p);
    }
}

void CharacterMovement::Move() {
    const float dt = engine::Time::deltaTime;
    // A zero direction skips only the turn; the fish still swims on below.
    if (m_CurrentDirection != glm::vec3(0.0f)) {
        Turn(m_SpeedRotate * dt);
        const float e = engine::Transform::ToEuler(m_CharacterControll->rotation()).z;
        const bool rightHalf = e >= 270.0f || e <= 90.0f;
        if (rightHalf != m_IsRight) Flip();
    }

    const float base = m_IsSpeedUp ? m_SpeedUp : m_NomalSpeed;
    // The dash bonus multiplies the boosted speed: a base of 18 with a 50 per cent bonus gives 27.
    // It needs mana left.
    float speed = base;
    if (m_IsDashing && m_Character->m_CurrentMP > 0)
        speed = base + base * GameDataTables::stat_dashing_bonus_speed / 100.0f;
    m_CurrentSpeed = speed;
    transform().Translate(m_CharacterControll->right() * speed * dt);
}

// Turns the pivot toward the wanted direction by at most `maxDegrees`, landing on it exactly when close.
void CharacterMovement::Turn(float maxDegrees) {
    const glm::quat target = glm::angleAxis(std::atan2(m_CurrentDirection.y, m_CurrentDirection.x), glm::vec3(0, 0, 1));
    const glm::quat current = m_CharacterControll->rotation();
    // A quaternion and its negative are the same rotation, so abs picks the shorter way; min keeps
    // rounding from pushing acos outside its domain.
    const float dot = std::min(std::abs(glm::dot(current, target)), 1.0f);
    const float remaining = glm::degrees(2.0f * std::acos(dot));
    if (dot > kSameRotationDot || remaining <= maxDegrees) {
        m_CharacterControll->SetRotation(target);
        return;
    }
    // Here the remaining angle exceeds the limit, so the fraction stays below 1: 6 of 90 degrees
    // gives about 0.067.
    m_CharacterControll->SetRotation(glm::slerp(current, target, maxDegrees / remaining));
}

void CharacterMovement::Flip() {
    m_IsRight = !m_IsRight;
    m_CharacterControll->SetLocalScale(m_IsRight ? glm::vec3(1.0f) : glm::vec3(1.0f, -1.0f, 1.0f));
}

void CharacterMovement::SetCurrentDirection(const glm::vec3& dir) {
    m_CurrentDirection = glm::length(dir) > kMinDirectionLength ? glm::normalize(dir) : glm::vec3(0.0f);
}

void CharacterMovement::SpeedUp(float Value, float time) {
    // Taken from the normal speed now: 15 with 20 per cent gives 18, and later lasting increases
    // do not alter it.
    m_SpeedUp = m_NomalSpeed * (1.0f + Value / 100.0f);
    StartRoutine(SpeedUpRoutine(time));
}

engine::Routine CharacterMovement::SpeedUpRoutine(float time) {
    m_IsSpeedUp = true;
    co_await engine::WaitSeconds{time};
    m_IsSpeedUp = false;
}

// Repeated calls compound: 10 per cent twice takes 15 to 16.5, then 18.15.
void CharacterMovement::IncreaseStatMoveSpeed(float percent) { m_NomalSpeed *= 1.0f + percent / 100.0f; }

} // namespace game
