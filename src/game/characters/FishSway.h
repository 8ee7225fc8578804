#pragma once
#include "engine/core/Component.h"

namespace engine {
class Transform;
}

namespace game {

/// Makes a fish model swim: the tail beats and the front fin paddles, each turning about its own root,
/// a little out of step with one another and with every other fish.
class FishSway : public engine::Component {
public:
    static constexpr float kTailDegrees = 14.0f; ///< largest turn of the tail either way
    static constexpr float kFinDegrees = 18.0f;
    static constexpr float kBeatsPerSecond = 1.6f;

    /// The turning parts; either may be absent.
    engine::Transform* m_Tail = nullptr;
    engine::Transform* m_Fin = nullptr;
    float m_Phase = 0.0f; ///< radians, drawn when the model is made

    /// The tail's and the fin's turn, in degrees, `seconds` into the swim.
    static float TailAngle(double seconds, float phase);
    static float FinAngle(double seconds, float phase);

protected:
    void Update() override;
};

} // namespace game
