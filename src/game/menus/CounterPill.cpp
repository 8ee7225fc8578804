/*
 * Builds a resource counter whose parts all take their size from the node's height.
 */
#include "game/menus/CounterPill.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiNode.h"
#include "game/screens/UiStyle.h"

namespace game {

// The node's sizeDelta must be set before the call: a height of 90 gives a 108 icon and a corner
// radius of 45, which makes the ends round.
engine::Text& BuildCounterPill(engine::RectTransform& node, const std::string& icon) {
    const float h = node.sizeDelta.y;
    ui::AddRound(node, glm::vec4(ui::kOutline.r, ui::kOutline.g, ui::kOutline.b, 0.7f), h / 2).raycastTarget = false;
    ui::AddIcon(engine::CreateNode(node, "Icon", {0, 0.5f}, {-h * 0.15f, 0}, {h * 1.2f, h * 1.2f}), icon);
    return ui::AddLabel(engine::CreateStretched(node, "Amount", {h * 1.1f, 0, h * 0.4f, 0}), "0", h * 0.62f,
                        engine::TextAlign::Right);
}

} // namespace game
