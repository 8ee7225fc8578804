#pragma once
#include <string>

#include "engine/ui/ScreenWidget.h"

namespace game {

/// Developer aid: the smoothed frame time and rate in red at the top left. Hidden until toggled; the app
/// adds it only in developer mode, where F3 shows and hides it.
class FPSMonitor : public engine::ScreenWidget {
public:
    float deltaTime = 0.0f; ///< smoothed frame time, seconds
    bool m_Visible = false;

    /// One frame of `frameSeconds` (real, unscaled time) into the moving average.
    void Sample(float frameSeconds);
    /// "16.7 ms (60 fps)".
    std::string Label() const;

protected:
    void Update() override;
    void Draw(engine::Renderer& renderer) override;

private:
    double m_LastWall = -1.0;
    double m_LabelWall = -1.0;
    std::string m_Label; // refreshed a few times a second, so it reads and is not rasterised every frame
};

} // namespace game
