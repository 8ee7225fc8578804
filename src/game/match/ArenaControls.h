#pragma once
#include "engine/core/Component.h"

namespace engine {
class Joystick;
class Button;
} // namespace engine

namespace game {

class ButtonDash;
class ButtonSkill;
class Character;

/// The on-screen controls of a match: the floating joystick in the lower left, the dash button in the
/// lower right and the skill button beside it, each on a child object of this one (hiding this object
/// hides them all).
class ArenaControls : public engine::Component {
public:
    static constexpr const char* kDashSprite = "Button_Dash";
    static constexpr const char* kSkillSprite = "Button_Skill";

    /// A match starts: the joystick shows and steers `player`, the skill button (shown only when the
    /// player's weapon has a skill) starts its cool-down.
    void OnStartGame(Character& player);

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
    engine::Button& skillButton() const { return *m_SkillButton; }
    ButtonSkill& buttonSkill() const { return *m_ButtonSkill; }

protected:
    void Awake() override;

private:
    engine::Joystick* m_Joystick = nullptr;
    engine::Button* m_DashButton = nullptr;
    ButtonDash* m_ButtonDash = nullptr;
    engine::Button* m_SkillButton = nullptr;
    ButtonSkill* m_ButtonSkill = nullptr;
};

} // namespace game
