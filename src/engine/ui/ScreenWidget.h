#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

class Renderer;

/// A component drawn over the world, in pixels of the render target (origin top left, y down).
/// It adds its overlay pass to the current renderer when enabled and removes it when disabled, so
/// hiding its object hides it. Without a renderer it draws nothing but still works.
///
/// Layout is given for the 1920 × 1080 reference picture: a point is an anchor (a fraction of the
/// target, (1, 1) the bottom-right corner) plus an offset in reference pixels, scaled with the target.
class ScreenWidget : public Component {
public:
    ~ScreenWidget() override;

    /// The picture the widget lives in, in pixels: the current renderer's output or, headless, the input's
    /// window size (pointers then come in those units); (0, 0) when neither is known.
    static glm::vec2 TargetSize();
    /// Scale of the reference layout that fits inside `target`.
    static float UiScale(glm::vec2 target);
    /// anchor × target + offset × UiScale(target).
    static glm::vec2 Place(glm::vec2 anchor, glm::vec2 offset, glm::vec2 target);

    /// Widgets with a lower order are drawn first, under the others (markers under screens).
    int overlayOrder = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
    virtual void Draw(Renderer& renderer) = 0;

private:
    void RemovePass();

    Renderer* m_Renderer = nullptr; // the renderer holding our pass
    int m_PassId = 0;
};

} // namespace engine
