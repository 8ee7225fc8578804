#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "game/bots/BotBehaviorTree.h"
#include "game/util/Layers.h"

namespace engine {
class Collider2D;
}

namespace game {

class Character;
class CharacterMovement;

/// Drives a computer-controlled fish: every few seconds it looks around and chases the closest food, else
/// the closest fish, else wanders; eating and killing make it decide sooner. Every frame it also turns the
/// fish back toward the arena once it has swum out. The same brain can steer the player's fish (autoplay).
class BotController : public engine::Component {
public:
    static constexpr float kChaseDashRate = 0.3f; ///< chance that a chase starts with a dash
    static constexpr float kDecisionDelayMin = 2.0f, kDecisionDelayMax = 5.0f;
    static constexpr float kEatDelayMin = 0.0f, kEatDelayMax = 2.0f;
    static constexpr float kKillDelayMin = 1.0f, kKillDelayMax = 3.0f;
    static constexpr float kInnerMargin = 10.0f; ///< wander and return points keep this far from every edge
    static constexpr float kReAimSeconds = 1.0f;

    // Raised by the character after eating a star or sushi, and after a kill.
    void OnEatFood();
    void OnKillEnemy();

    // Looking around. The lists hold what the last look found, valid until the next look.
    void GetEnemyAround();
    bool HasEnemyAround() const { return !m_EnemyAround.empty(); }
    engine::Collider2D* GetClosestEnemyAround() const { return GetClosest(m_EnemyAround); }
    void GetFoodAround();
    bool HasFoodAround() const { return !m_FoodAround.empty(); }
    engine::Collider2D* GetClosestFoodAround() const { return GetClosest(m_FoodAround); }

    // Steering.
    void MoveRandomDirection();
    void MoveToTarget(const glm::vec3& pos, float useDashRate);
    glm::vec3 GetRandomDirection() const;
    glm::vec3 GetRandomPointOnMap(float minDistance) const;
    /// The next decision comes after a uniform draw in [min, max] seconds.
    void DelayNextAction(float min, float max);

    // Arena.
    bool IsOutMap() const;
    void ChangeDirectionWhenOutMap();

    // Found on the same object when not set.
    Character* m_Character = nullptr;
    CharacterMovement* m_CharacterMovement = nullptr;

    std::unique_ptr<BotBehaviorTree> m_BotBehaviorTree;
    double m_TimeDelayToNextAction = -1.0;
    /// How far a bot sees: the half-height of the camera's view at the start of a match (its
    /// orthographic size), so a bot notices about what a player next to it would see on screen.
    float m_CheckRadius = 12.0f;
    std::uint32_t m_WhatIsFish = Layers::Mask(Layers::Fish);
    std::uint32_t m_WhatIsFood = Layers::Mask(Layers::Food);
    std::vector<engine::Collider2D*> m_EnemyAround;
    std::vector<engine::Collider2D*> m_FoodAround;
    bool m_IsChangeDirection = false;
    bool m_IsOutMap = false;
    /// Set by the roster for every bot; bosses keep this default and hunt the player.
    bool m_CanAttackPlayer = true;
    /// Steers the player's fish: its dash then goes through Character::Dash, like the dash button's.
    bool m_IsPlayerBrain = false;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    engine::Routine ChangeDirection();
    engine::Collider2D* GetClosest(const std::vector<engine::Collider2D*>& colliders) const;
    glm::vec3 Position() const;
    void SetDash(bool dash);

    engine::RoutineHandle m_ChangeDirectionRoutine;
};

} // namespace game
