#include "game/bots/ActionNode.h"

namespace game {

NodeStates ActionNode::Evaluate() {
    switch (m_action()) {
    case NodeStates::SUCCESS:
        m_nodeState = NodeStates::SUCCESS;
        break;
    case NodeStates::RUNNING:
        m_nodeState = NodeStates::RUNNING;
        break;
    default: // FAILURE, and anything that is not a state at all
        m_nodeState = NodeStates::FAILURE;
        break;
    }
    return m_nodeState;
}

} // namespace game
