#pragma once
#include <functional>

#include "game/screens/UICanvas.h"

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

namespace game {

/// Offered at the player's last-chance death: a second life for a rewarded advertisement, within a
/// 5-second countdown; the skip button (shown after 2 seconds) or the end of the countdown loses the match.
class UICRevive : public UICanvas {
public:
    static constexpr float kSeconds = 5.0f;
    static constexpr double kFirstTickSeconds = 0.5;
    static constexpr int kTickingSeconds = 3; ///< the last seconds tick
    static constexpr double kSkipDelaySeconds = 2.0;

    engine::Image* m_TimeSiler = nullptr;
    engine::Text* m_TimeText = nullptr;
    engine::Button* m_ReviveButton = nullptr;
    engine::Button* m_LoseitButton = nullptr;
    std::function<void(bool)> m_ReviveAction;
    std::function<void(bool)> m_LoseitAction;
    float m_Time = kSeconds;

    static void Build(engine::GameObject& root);

    void Setup(std::function<void(bool)> reviveAction, std::function<void(bool)> loseitAction);
    void Open() override;
    void OnClickRevive();
    void Revive();
    void LoseIt();
    void UpdateTimeSlider(float value);

protected:
    void Init() override;

private:
    engine::Routine ActiveSkipButton();
    engine::Routine CountDown();

    engine::RoutineHandle m_CountDown;
    engine::RoutineHandle m_SkipDelay;
};

} // namespace game
