#pragma once
#include "engine/core/Component.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
} // namespace engine

namespace game {

/// The skill button's rules: a press fires the player's weapon skill and starts a 10-second cool-down,
/// during which the button takes no press; every match starts with a full cool-down. Key A presses it
/// too, but only when it is ready (in developer mode at any time). The HUD builds its look; this class
/// only sets the fill, the seconds and the ready glow it is given.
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
    /// The cool-down's fill over the button: 1 just after a press, falling to 0.
    float FillAmount() const;
    bool IsFillShown() const;

    float m_CoolDown = 0;   ///< seconds left
    bool m_DevMode = false; ///< key A ignores the cool-down
    engine::Button* m_Button = nullptr;
    engine::Image* m_SliderTimer = nullptr;   ///< the radial fill over the button
    engine::Text* m_TextCoolDown = nullptr;   ///< the whole seconds left, while cooling down
    engine::GameObject* m_Ready = nullptr;    ///< the glow of a ready button

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    engine::Routine CountDown();
    void SetInteractable(bool interactable);
    void ShowCoolDown();

    engine::RoutineHandle m_CoCoolDown;
    bool m_Interactable = true;
};

} // namespace game
