#pragma once
#include "engine/core/Component.h"

namespace game {

/// A visual effect (the slash where a fish dies, a skill's flash) that returns itself to the pool when its
/// time is up.
class Effect : public engine::Component {
public:
    static constexpr float kLifeTime = 1.5f;

    double m_Duration = kLifeTime; ///< seconds each activation lasts
    double m_LifeTime = 2.0;       ///< seconds left; m_Duration from every activation

protected:
    void OnEnable() override { m_LifeTime = m_Duration; }
    void Update() override;
};

} // namespace game
