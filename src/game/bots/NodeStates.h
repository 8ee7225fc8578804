#pragma once

namespace game {

/// The result of evaluating a behaviour-tree node.
enum class NodeStates { SUCCESS = 0, FAILURE = 1, RUNNING = 2 };

} // namespace game
