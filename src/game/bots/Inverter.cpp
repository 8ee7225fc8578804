/*
 * Evaluates its child once per call and stores the swapped state; a value outside the three states
 * comes out as SUCCESS, as a failure does.
 */
#include "game/bots/Inverter.h"

namespace game {

NodeStates Inverter::Evaluate() {
    switch (m_node->Evaluate()) {
    case NodeStates::SUCCESS:
        m_nodeState = NodeStates::FAILURE;
        break;
    case NodeStates::FAILURE:
        m_nodeState = NodeStates::SUCCESS;
        break;
    case NodeStates::RUNNING:
        m_nodeState = NodeStates::RUNNING;
        break;
    default:
        m_nodeState = NodeStates::SUCCESS;
        break;
    }
    return m_nodeState;
}

} // namespace game
