#pragma once
#include "engine/core/Component.h"

namespace engine {

class RectTransform;

/// Sizes its node to what the node's LayoutGroup asks for (children, spacing and padding), on the axes
/// chosen: a list grows with its rows, so a ScrollRect's content scrolls exactly over them. Use it on an
/// axis where the node is pinned, not stretched. The node runs it as it is laid out, and a parent layout
/// runs it first to learn the node's size.
class ContentSizeFitter : public Component {
public:
    bool horizontal = true;
    bool vertical = true;

    void Fit(RectTransform& node) const;
};

} // namespace engine
