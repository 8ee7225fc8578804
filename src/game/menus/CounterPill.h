#pragma once
#include <string>

namespace engine {
class RectTransform;
class Text;
} // namespace engine

namespace game {

/// The look of a resource counter: a dark pill, the item's icon at its left, a bold number. Returns the
/// number's text.
engine::Text& BuildCounterPill(engine::RectTransform& node, const std::string& icon);

} // namespace game
