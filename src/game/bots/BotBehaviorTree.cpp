/*
 * Builds the decision tree of one bot and supplies its leaves. The constructor nests two
 * sequences, food before enemy, under a selector whose last child wanders. A look leaf fills a
 * list in the controller and the move leaf after it reads the closest entry, so that pair must
 * keep its order. A move leaf that succeeds also sets the wait until the next decision.
 */
#include "game/bots/BotBehaviorTree.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/bots/ActionNode.h"
#include "game/bots/BotController.h"
#include "game/bots/Inverter.h"
#include "game/bots/Sequence.h"

namespace game {

BotBehaviorTree::BotBehaviorTree(BotController& botController) : m_BotController(botController) {
    // Wraps a member function as a node. The lambda keeps a raw `this`, so no node may be
    // evaluated after the tree is gone.
    auto leaf = [this](NodeStates (BotBehaviorTree::*f)()) {
        return std::make_shared<ActionNode>([this, f] { return (this->*f)(); });
    };
    auto food = std::make_shared<Sequence>(NodeList{
        std::make_shared<Inverter>(leaf(&BotBehaviorTree::IsMaxMana)),
        leaf(&BotBehaviorTree::HasFoodAround),
        leaf(&BotBehaviorTree::MoveToFoodPosition),
    });
    auto enemy = std::make_shared<Sequence>(NodeList{
        leaf(&BotBehaviorTree::HasEnemyAround),
        leaf(&BotBehaviorTree::MoveToEnemyPosition),
    });
    // The wander leaf returns SUCCESS in every case, so the selector as a whole cannot fail.
    m_RootNode = std::make_shared<Selector>(NodeList{food, enemy, leaf(&BotBehaviorTree::MoveRandomDirection)});
}

// Never full: bots take food whenever they see some, whatever their mana.
NodeStates BotBehaviorTree::IsMaxMana() { return NodeStates::FAILURE; }

NodeStates BotBehaviorTree::HasFoodAround() {
    m_BotController.GetFoodAround();
    return m_BotController.HasFoodAround() ? NodeStates::SUCCESS : NodeStates::FAILURE;
}

NodeStates BotBehaviorTree::MoveToFoodPosition() {
    engine::Collider2D* food = m_BotController.GetClosestFoodAround();
    // Failing here sends the selector on to the enemy branch, with no heading changed and no delay
    // set.
    if (!food) return NodeStates::FAILURE;
    m_BotController.MoveToTarget(food->transform().position(), BotController::kChaseDashRate);
    m_BotController.DelayNextAction(BotController::kDecisionDelayMin, BotController::kDecisionDelayMax);
    return NodeStates::SUCCESS;
}

NodeStates BotBehaviorTree::HasEnemyAround() {
    m_BotController.GetEnemyAround();
    return m_BotController.HasEnemyAround() ? NodeStates::SUCCESS : NodeStates::FAILURE;
}

NodeStates BotBehaviorTree::MoveToEnemyPosition() {
    engine::Collider2D* enemy = m_BotController.GetClosestEnemyAround();
    if (!enemy) return NodeStates::FAILURE;
    m_BotController.MoveToTarget(enemy->transform().position(), BotController::kChaseDashRate);
    m_BotController.DelayNextAction(BotController::kDecisionDelayMin, BotController::kDecisionDelayMax);
    return NodeStates::SUCCESS;
}

NodeStates BotBehaviorTree::MoveRandomDirection() {
    m_BotController.MoveRandomDirection();
    m_BotController.DelayNextAction(BotController::kDecisionDelayMin, BotController::kDecisionDelayMax);
    return NodeStates::SUCCESS;
}

} // namespace game
