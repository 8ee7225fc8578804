/*
 * Walks the children from first to last, so their order is their priority; an empty list gives
 * FAILURE.
 */
#include "game/bots/Selector.h"

namespace game {

NodeStates Selector::Evaluate() {
    for (const auto& node : m_nodes) {
        const NodeStates state = node->Evaluate();
        if (state == NodeStates::SUCCESS || state == NodeStates::RUNNING) {
            m_nodeState = state;
            return m_nodeState;
        }
    }
    m_nodeState = NodeStates::FAILURE;
    return m_nodeState;
}

} // namespace game
