#pragma once
#include <glm/glm.hpp>

namespace game {

/// `from` moved towards `to` by at most `maxStep`, landing on `to` when it is that close.
inline glm::vec3 MoveTowards(const glm::vec3& from, const glm::vec3& to, float maxStep) {
    const glm::vec3 d = to - from;
    const float length = glm::length(d);
    return length <= maxStep || length == 0.0f ? to : from + d / length * maxStep;
}

} // namespace game
