#pragma once
#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "engine/ui/ScreenWidget.h"

namespace engine {

/// A marker at the edge of the screen pointing at its object while the object is outside the main
/// camera's view; nothing shows while the object is in view. Enable and disable it to show or hide it.
class OffscreenIndicator : public ScreenWidget {
public:
    std::string sprite = "Indicator_Arrow"; ///< drawn pointing right, turned toward the object
    glm::vec4 color{1.0f};
    float size = 56.0f;   ///< reference pixels
    float margin = 48.0f; ///< reference pixels between the marker's centre and the screen edge

    OffscreenIndicator() { overlayOrder = kMarkerOrder; }
    static constexpr int kMarkerOrder = -10; ///< under the screens and controls

    /// Where the marker sits on a screen of `screen` pixels for an object at `point` (screen pixels, y
    /// down), and the angle it points at, in degrees counter-clockwise; nothing for a point on screen.
    struct Placement {
        glm::vec2 position;
        float angle;
    };
    static std::optional<Placement> EdgePlacement(glm::vec2 point, glm::vec2 screen, float margin);

protected:
    void Draw(Renderer& renderer) override;
};

} // namespace engine
