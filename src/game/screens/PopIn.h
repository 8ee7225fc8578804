#pragma once
#include "engine/core/Component.h"

namespace game {

/// Scales its node in from 0.8 with a back-out ease each time it is shown, the way popups arrive. It
/// runs on unscaled time, so a popup that freezes the match (the pause screen) still arrives.
class PopIn : public engine::Component {
public:
    static constexpr float kSeconds = 0.25f;
    static constexpr float kFrom = 0.8f;

protected:
    void OnEnable() override;
    void Update() override;

private:
    float m_Time = kSeconds;
};

} // namespace game
