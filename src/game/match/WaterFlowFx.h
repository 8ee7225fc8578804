#pragma once
#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

/// A drifting water-flow sheet: scrolls its picture with the running time and now and then plays a
/// flourish (a brief brightening), every 6 to 12 seconds.
class WaterFlowFx : public engine::Component {
public:
    explicit WaterFlowFx(float speed = 0.3f) : m_WaterFlowSpeed(speed) {}

    engine::SpriteRenderer* m_Spriter = nullptr;
    float m_WaterFlowSpeed;
    float m_Offset = 0;
    double m_WaterFxIntervalTime = 0;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void Show();
    float m_BaseAlpha = 1.0f;
    engine::Tween m_Flourish{};
};

} // namespace game
