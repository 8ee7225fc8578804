#pragma once
#include <memory>

#include "game/bots/Selector.h"

namespace game {

class BotController;

/// A bot's decision: go for the closest food in sight, else for the closest fish in sight, else wander.
class BotBehaviorTree {
public:
    explicit BotBehaviorTree(BotController& botController);
    BotBehaviorTree(const BotBehaviorTree&) = delete; // the leaves point back at this tree
    BotBehaviorTree& operator=(const BotBehaviorTree&) = delete;

    NodeStates Evaluate() { return m_RootNode->Evaluate(); }

private:
    NodeStates IsMaxMana();
    NodeStates HasFoodAround();
    NodeStates MoveToFoodPosition();
    NodeStates HasEnemyAround();
    NodeStates MoveToEnemyPosition();
    NodeStates MoveRandomDirection();

    BotController& m_BotController;
    std::shared_ptr<Selector> m_RootNode;
};

} // namespace game
