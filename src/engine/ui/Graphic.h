#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

class Renderer;
class RectTransform;

/// Something a canvas draws on a node: the base of Image, Text and the widgets that draw themselves.
/// Lives beside the node's RectTransform (add that first) and draws into its rectangle.
class Graphic : public Component {
public:
    glm::vec4 color{1.0f};
    /// Pointers that land on the rectangle stop here (and go to the widget of this node or above it).
    bool raycastTarget = true;
    /// 1 draws `color` as it is; 0.5 halves its saturation (a disabled button).
    float saturation = 1.0f;
    /// Multiplies the alpha on top of `color` (widgets show their state with it).
    float stateAlpha = 1.0f;

    RectTransform& rectTransform() const;
    /// Whether `screenPoint` hits what this draws; by default its whole rectangle.
    virtual bool Hit(glm::vec2 screenPoint) const;

    /// Draws with the transparency of the groups above multiplied in (`alpha`).
    virtual void Draw(Renderer& renderer, float alpha) = 0;

protected:
    /// `color` with `alpha` and `saturation` applied.
    glm::vec4 DrawColor(float alpha) const;

private:
    mutable RectTransform* m_Rect = nullptr;
};

} // namespace engine
