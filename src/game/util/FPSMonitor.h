#pragma once
#include <string>

#include "engine/core/Component.h"

namespace engine {
class Renderer;
}

namespace game {

/// Developer aid: the smoothed frame time and rate in red at the top left. Hidden until toggled; the app
/// adds it only in developer mode, where F3 shows and hides it.
class FPSMonitor : public engine::Component {
public:
    ~FPSMonitor() override;

    float deltaTime = 0.0f; ///< smoothed frame time, seconds
    bool m_Visible = false;

    /// One frame of `frameSeconds` (real, unscaled time) into the moving average.
    void Sample(float frameSeconds);
    /// "16.7 ms (60 fps)".
    std::string Label() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    /// The engine's immediate screen pass, over every screen.
    void Draw(engine::Renderer& renderer);
    void RemovePass();

    engine::Renderer* m_Renderer = nullptr;
    int m_PassId = 0;
    double m_LastWall = -1.0;
    double m_LabelWall = -1.0;
    std::string m_Label; // refreshed a few times a second, so it reads and is not rasterised every frame
};

} // namespace game
