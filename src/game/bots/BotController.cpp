/*
 * Runs a bot from frame to frame: a countdown decides when the behaviour tree is evaluated, and
 * the tree's leaves call back into this component to look around, steer and set the next
 * countdown. Looking fills two lists from circle queries around the fish, and steering picks from
 * them by distance. Separately from the tree, a routine turns the fish back while it is outside
 * the arena. Awake must have found the character and its movement before the rest can work.
 */
#include "game/bots/BotController.h"

#include <cmath>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/platform/Random.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterMovement.h"
#include "game/match/GameManager.h"
#include "game/util/Singleton.h"

namespace game {

namespace {
// Chains `extra` after whatever the character already calls there.
void Subscribe(std::function<void()>& callback, std::function<void()> extra) {
    // The old callback moves into the new one, so earlier subscribers stay and run first.
    callback = [previous = std::move(callback), extra = std::move(extra)] {
        if (previous) previous();
        extra();
    };
}
} // namespace

void BotController::Awake() {
    if (!m_Character) m_Character = gameObject().GetComponent<Character>();
    if (!m_CharacterMovement) m_CharacterMovement = gameObject().GetComponent<CharacterMovement>();
    // The lambdas live in the character, so they check that this component still exists before
    // calling it.
    engine::Ref<BotController> self(this);
    Subscribe(m_Character->m_OnEatFoodCallback, [self] {
        if (self) self->OnEatFood();
    });
    Subscribe(m_Character->m_OnKillEnemyCallback, [self] {
        if (self) self->OnKillEnemy();
    });
}

void BotController::OnEnable() {
    // Each spawn decides in its first frame with a fresh tree and nothing remembered from a former life.
    m_TimeDelayToNextAction = -1.0f;
    m_EnemyAround.clear();
    m_FoodAround.clear();
    m_BotBehaviorTree = std::make_unique<BotBehaviorTree>(*this);
}

void BotController::OnDisable() {
    // Pooling ends the steer-back routine; without this reset a respawned bot would never turn back again.
    StopRoutine(m_ChangeDirectionRoutine);
    m_IsChangeDirection = false;
}

void BotController::Update() {
    // The wait must fall below zero, not just reach it. A draw of 2.0 with frames of 0.5 s leaves
    // 1.5 after this frame, then 1.0, 0.5, 0.0 and -0.5, and the frame after that decides again.
    if (m_TimeDelayToNextAction < 0.0f) m_BotBehaviorTree->Evaluate();
    m_TimeDelayToNextAction -= engine::Time::deltaTime;
    ChangeDirectionWhenOutMap();
    m_IsOutMap = IsOutMap();
}

void BotController::OnEatFood() { DelayNextAction(kEatDelayMin, kEatDelayMax); }

void BotController::OnKillEnemy() { DelayNextAction(kKillDelayMin, kKillDelayMax); }

void BotController::DelayNextAction(float min, float max) {
    // Replaces the remaining wait instead of adding to it: a draw of 0.4 cuts 3 s left down to 0.4
    // s.
    m_TimeDelayToNextAction = engine::Random::Default().RangeFloat(min, max);
}

void BotController::GetEnemyAround() {
    m_EnemyAround.clear();
    for (engine::Collider2D* collider :
         engine::Physics2D::OverlapCircleAll(glm::vec2(Position()), m_CheckRadius, m_WhatIsFish)) {
        // The circle is centred on this fish, so its own hit box would otherwise tend to win as
        // the closest.
        if (collider == m_Character->m_HitBox) continue;
        if (!m_CanAttackPlayer) {
            // A hit box sits on the fish model, below its character.
            const Character* owner = collider->gameObject().GetComponentInParent<Character>();
            // A collider with no Character above it is dropped as well, since its owner cannot be
            // checked.
            if (!owner || owner->IsPlayerCharacter()) continue;
        }
        m_EnemyAround.push_back(collider);
    }
}

void BotController::GetFoodAround() {
    std::vector<engine::Collider2D*> found =
        engine::Physics2D::OverlapCircleAll(glm::vec2(Position()), m_CheckRadius, m_WhatIsFood);
    std::erase(found, m_Character->m_HitBox);
    m_FoodAround = std::move(found);
}

engine::Collider2D* BotController::GetClosest(const std::vector<engine::Collider2D*>& colliders) const {
    const glm::vec2 here(Position());
    engine::Collider2D* best = nullptr;
    float bestDistance = 0.0f;
    for (engine::Collider2D* collider : colliders) {
        const glm::vec2 offset = glm::vec2(collider->transform().position()) - here;
        // The squared distance gives the same order as the true one and needs no root.
        const float distance = glm::dot(offset, offset);
        if (!best || distance < bestDistance) { // ties keep the earlier one
            best = collider;
            bestDistance = distance;
        }
    }
    return best;
}

void BotController::MoveToTarget(const glm::vec3& pos, float useDashRate) {
    m_CharacterMovement->SetCurrentDirection(pos - Position());
    // Drawn afresh on each call, so a new chase decision with an unlucky draw also ends a dash in
    // progress.
    SetDash(engine::Random::Default().Value01() < useDashRate);
}

void BotController::MoveRandomDirection() {
    m_CharacterMovement->SetCurrentDirection(GetRandomDirection());
    SetDash(false);
}

glm::vec3 BotController::GetRandomDirection() const {
    // While steering back, the return heading wins over wandering.
    if (m_IsChangeDirection) return m_CharacterMovement->m_CurrentDirection;
    // A few draws always do; a position that is not a number never does, so the draws are counted.
    constexpr int kDraws = 8;
    for (int draw = 0; draw < kDraws; ++draw) {
        const glm::vec3 toPoint = GetRandomPointOnMap(kInnerMargin) - Position();
        const float length = glm::length(toPoint);
        if (length > 0.0f && std::isfinite(length)) return toPoint / length;
    }
    // Reached when no draw gave a usable length; a fixed unit vector keeps NaN out of the heading.
    return {1.0f, 0.0f, 0.0f};
}

glm::vec3 BotController::GetRandomPointOnMap(float minDistance) const {
    const GameManager& arena = Singleton<GameManager>::Instance();
    engine::Random& random = engine::Random::Default();
    // The inset applies to both edges: an arena from -50 to 50 with a margin of 10 gives x between
    // -40 and 40. The arena must be wider than twice the margin.
    const float x = random.RangeFloat(arena.m_MinX + minDistance, arena.m_MaxX - minDistance);
    const float y = random.RangeFloat(arena.m_MinY + minDistance, arena.m_MaxY - minDistance);
    return {x, y, 0.0f};
}

bool BotController::IsOutMap() const {
    const GameManager& arena = Singleton<GameManager>::Instance();
    const glm::vec3 p = Position();
    return p.x > arena.m_MaxX || p.x < arena.m_MinX || p.y > arena.m_MaxY || p.y < arena.m_MinY;
}

void BotController::ChangeDirectionWhenOutMap() {
    // The flag keeps a second routine from starting while one is already steering back.
    if (IsOutMap() && !m_IsChangeDirection) m_ChangeDirectionRoutine = StartRoutine(ChangeDirection());
}

engine::Routine BotController::ChangeDirection() {
    // Each pass aims at a new inner point, which also corrects a heading that a chase has set
    // meanwhile. The flag falls only when a wait ends with the fish inside, so up to kReAimSeconds
    // after it crosses the edge.
    while (IsOutMap()) {
        m_IsChangeDirection = true;
        m_CharacterMovement->SetCurrentDirection(glm::normalize(GetRandomPointOnMap(kInnerMargin) - Position()));
        co_await engine::WaitSeconds{kReAimSeconds};
    }
    m_IsChangeDirection = false;
}

glm::vec3 BotController::Position() const { return transform().position(); }

void BotController::SetDash(bool dash) {
    if (m_IsPlayerBrain)
        m_Character->Dash(dash);
    else
        m_CharacterMovement->m_IsDashing = dash;
}

} // namespace game
