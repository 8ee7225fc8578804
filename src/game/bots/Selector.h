#pragma once
#include "game/bots/Node.h"

namespace game {

/// Tries its children in order and stops at the first that succeeds or is running; fails if all fail.
class Selector : public Node {
public:
    explicit Selector(NodeList nodes) : m_nodes(std::move(nodes)) {}

    NodeStates Evaluate() override;

private:
    NodeList m_nodes;
};

} // namespace game
