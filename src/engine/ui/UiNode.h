#pragma once
#include <string>

#include <glm/glm.hpp>

namespace engine {

class RectTransform;
class Transform;

/// Makes the nodes of a UI tree: an active object named `name` under `parent` with a RectTransform.
/// Screens are built from these in one builder function each.
RectTransform& CreateNode(Transform& parent, const std::string& name);
RectTransform& CreateNode(RectTransform& parent, const std::string& name);
/// Pinned at the point `anchor` of the parent (also its pivot), offset by `position`, `size` big.
RectTransform& CreateNode(RectTransform& parent, const std::string& name, glm::vec2 anchor, glm::vec2 position,
                          glm::vec2 size);
/// Stretched over the parent, inset by left, top, right, bottom.
RectTransform& CreateStretched(RectTransform& parent, const std::string& name, glm::vec4 insets = glm::vec4(0.0f));

} // namespace engine
