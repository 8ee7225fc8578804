#pragma once
#include "game/bots/Node.h"

namespace game {

/// Runs its children in order and stops at the first failure. A running child does not stop the walk;
/// the sequence then reports RUNNING once all its children have run.
class Sequence : public Node {
public:
    explicit Sequence(NodeList nodes) : m_nodes(std::move(nodes)) {}

    NodeStates Evaluate() override;

private:
    NodeList m_nodes;
};

} // namespace game
