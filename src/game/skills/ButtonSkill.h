#pragma once
#include "engine/core/Component.h"

namespace engine {
class Button;
}

namespace game {

/// The skill button's rules: a press fires the player's weapon skill and starts a 10-second cool-down,
/// during which the button takes no press; every match starts with a full cool-down. Key A presses it
/// too, but only when it is ready (in developer mode at any time). Lives beside an engine::Button on the
/// same object; how the button looks is drawn elsewhere from FillAmount and IsInteractable.
class ButtonSkill : public engine::Component {
public:
    static constexpr float COOLDOWNTIME = 10.0f;

    /// Fires the player's weapon skill and restarts the cool-down.
    void OnClick();
    /// A match starts: the skill is out of reach for a full cool-down.
    void OnStartGame();
    /// Restarts the countdown on m_CoolDown (one countdown runs at a time).
    void StartCoolDown();

    bool IsInteractable() const { return m_Interactable; }
    /// The cool-down's fill over the button: 1 just after a press, falling to 0; meaningful while shown.
    float FillAmount() const { return m_SliderTimer; }
    bool IsFillShown() const { return m_SliderShown; }

    float m_CoolDown = 0;          ///< seconds left
    bool m_DevMode = false;        ///< key A ignores the cool-down
    engine::Button* m_Button = nullptr;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    engine::Routine CountDown();

    engine::RoutineHandle m_CoCoolDown;
    bool m_Interactable = true;
    float m_SliderTimer = 0;
    bool m_SliderShown = false;
};

} // namespace game
