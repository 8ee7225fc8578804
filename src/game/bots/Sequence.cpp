/*
 * Walks the children in order, and a later failure outweighs an earlier RUNNING. An empty list
 * gives SUCCESS, and a value outside the three states ends the walk at once with SUCCESS.
 */
#include "game/bots/Sequence.h"

namespace game {

NodeStates Sequence::Evaluate() {
    bool anyChildRunning = false;
    for (const auto& node : m_nodes) {
        switch (node->Evaluate()) {
        case NodeStates::SUCCESS:
            continue;
        case NodeStates::FAILURE:
            m_nodeState = NodeStates::FAILURE;
            return m_nodeState;
        case NodeStates::RUNNING:
            anyChildRunning = true;
            continue;
        default:
            m_nodeState = NodeStates::SUCCESS;
            return m_nodeState;
        }
    }
    m_nodeState = anyChildRunning ? NodeStates::RUNNING : NodeStates::SUCCESS;
    return m_nodeState;
}

} // namespace game
