#pragma once
#include <functional>

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace game {

class Character;
class CharacterMovement;

/// Steers the player's fish from the on-screen joystick or the arrow keys, and dashes while Space is
/// held. (Key A belongs to the skill button, so no steering key does a second thing.) Only the direction of the input matters, never how far the stick is pushed.
class InputContronller : public engine::Component {
public:
    /// The on-screen joystick's input, each axis in [−1, 1] with the stick's own snapping applied.
    /// The HUD hands it over when it opens; until then only the keyboard steers.
    std::function<glm::vec2()> m_Joystick;
    CharacterMovement* m_CharacterMovement = nullptr;
    Character* m_Character = nullptr; ///< the fish it steers, on the same object

protected:
    void Awake() override;
    void Update() override;
};

} // namespace game
