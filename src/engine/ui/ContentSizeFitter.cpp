/*
 * Writes the layout group's preferred size into `sizeDelta` on the chosen axes; without a group,
 * or when disabled, the node keeps its size.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void ContentSizeFitter::Fit(RectTransform& node) const {
    const LayoutGroup* group = node.layoutGroup();
    if (!group || !enabled()) return;
    const glm::vec2 wanted = group->PreferredSize(node);
    if (horizontal) node.sizeDelta.x = wanted.x;
    if (vertical) node.sizeDelta.y = wanted.y;
}

} // namespace engine
