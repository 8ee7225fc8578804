#pragma once
#include "engine/core/Component.h"

namespace game {

/// A visual effect (the slash where a fish dies) that returns itself to the pool when its time is up.
class Effect : public engine::Component {
public:
    static constexpr float kLifeTime = 1.5f;

    double m_LifeTime = 2.0; ///< seconds left; kLifeTime from every activation

protected:
    void OnEnable() override { m_LifeTime = kLifeTime; }
    void Update() override;
};

} // namespace game
