#pragma once
#include <functional>

#include "game/bots/Node.h"

namespace game {

using ActionNodeDelegate = std::function<NodeStates()>;

/// A leaf that calls a function and reports what it returned.
class ActionNode : public Node {
public:
    explicit ActionNode(ActionNodeDelegate action) : m_action(std::move(action)) {}

    NodeStates Evaluate() override;

private:
    ActionNodeDelegate m_action;
};

} // namespace game
