#pragma once
#include "game/bots/Node.h"

namespace game {

/// Swaps its child's success and failure; a running child stays running.
class Inverter : public Node {
public:
    explicit Inverter(std::shared_ptr<Node> node) : m_node(std::move(node)) {}

    NodeStates Evaluate() override;
    const std::shared_ptr<Node>& node() const { return m_node; }

private:
    std::shared_ptr<Node> m_node;
};

} // namespace game
