#pragma once
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/RequiredNames.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Graphic.h"

namespace engine {

/// Marks its object for the off-screen markers: while enabled, an OffscreenMarkers graphic of the UI
/// points at the object from the screen's edge whenever the object is outside the main camera's view.
class OffscreenIndicator : public Component {
public:
    static const SpriteName kArrowSprite;
    std::string sprite = kArrowSprite; ///< drawn pointing right, turned toward the object
    glm::vec4 color{1.0f};
    float size = 56.0f; ///< reference pixels

    /// The enabled indicators on active objects, in the order they were enabled.
    static const std::vector<OffscreenIndicator*>& Enabled();

    /// Where the marker sits on a screen of `screen` pixels for an object at `point` (screen pixels, y
    /// down), and the angle it points at, in degrees counter-clockwise; nothing for a point on screen.
    struct Placement {
        glm::vec2 position;
        float angle;
    };
    static std::optional<Placement> EdgePlacement(glm::vec2 point, glm::vec2 screen, float margin);
    /// The same for a marker `size` pixels wide that must stay off every rectangle of `keepClear` (the HUD
    /// at the screen's edges): one that would cover any slides along the edge, round corners if need be, to
    /// the nearer end of the covered stretch, still pointing at the object. It stays where it is only when
    /// the whole edge is covered.
    static std::optional<Placement> EdgePlacement(glm::vec2 point, glm::vec2 screen, float margin, float size,
                                                  std::span<const ScreenRect> keepClear);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// Draws the markers of every enabled OffscreenIndicator, `margin` reference pixels in from the edge of its
/// own rectangle's target (stretch it over the canvas, early among its siblings so screens cover it).
class OffscreenMarkers : public Graphic {
public:
    float margin = 48.0f;
    /// What markers must not hide behind: each node with its children, while active.
    std::vector<RectTransform*> keepClear;

    OffscreenMarkers() { raycastTarget = false; }
    void Draw(Renderer& renderer, float alpha) override;
};

} // namespace engine
