#pragma once
#include <memory>
#include <utility>
#include <vector>

#include "game/bots/NodeStates.h"

namespace game {

/// A behaviour-tree node. Evaluation is synchronous: one call walks the subtree and returns a state;
/// nothing is remembered between calls except the last result.
class Node {
public:
    virtual ~Node() = default;

    virtual NodeStates Evaluate() = 0;
    /// The result of the last evaluation.
    NodeStates nodeState() const { return m_nodeState; }

protected:
    NodeStates m_nodeState = NodeStates::SUCCESS;
};

using NodeList = std::vector<std::shared_ptr<Node>>;

} // namespace game
