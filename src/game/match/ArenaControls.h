#pragma once
#include "engine/core/Component.h"

namespace engine {
class Joystick;
class Button;
} // namespace engine

namespace game {

class ButtonDash;
class Character;

/// The on-screen controls of a match: the floating joystick in the lower left and the dash button in
/// the lower right, each on a child object of this one (hiding this object hides both).
class ArenaControls : public engine::Component {
public:
    static constexpr const char* kDashSprite = "Button_Dash";

    /// The player's steering reads this joystick from now on. Does nothing for a fish without an
    /// InputContronller.
    void AttachTo(Character& player);
    /// Shows or hides the joystick area, as the HUD's ActiveInPutMove does.
    void ActiveInPutMove(bool active);

    /// The controls of the current world, or nullptr when the arena has none (headless tests).
    static ArenaControls* Find();

    engine::Joystick& joystick() const { return *m_Joystick; }
    engine::Button& dashButton() const { return *m_DashButton; }
    ButtonDash& buttonDash() const { return *m_ButtonDash; }

protected:
    void Awake() override;

private:
    engine::Joystick* m_Joystick = nullptr;
    engine::Button* m_DashButton = nullptr;
    ButtonDash* m_ButtonDash = nullptr;
};

} // namespace game
