#include "game/characters/InputContronller.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterMovement.h"

namespace game {

namespace {
float Axis(engine::Key negative, engine::Key positive) {
    using engine::Input;
    float v = 0.0f;
    if (Input::GetKey(negative)) v -= 1.0f;
    if (Input::GetKey(positive)) v += 1.0f;
    return v;
}
} // namespace

void InputContronller::Awake() {
    if (!m_CharacterMovement) m_CharacterMovement = gameObject().GetComponent<CharacterMovement>();
    if (!m_Character) m_Character = gameObject().GetComponent<Character>();
}

void InputContronller::Update() {
    using engine::Key;
    glm::vec2 dir{Axis(Key::Left, Key::Right), Axis(Key::Down, Key::Up)};
    if (dir == glm::vec2(0.0f) && m_Joystick) dir = m_Joystick();
    if (m_CharacterMovement) m_CharacterMovement->SetCurrentDirection(glm::vec3(dir, 0.0f));

    // As the dash button: pressed starts the dash, released ends it; a dash ended by empty mana needs a new press.
    if (m_Character) {
        if (engine::Input::GetKeyDown(Key::Space)) m_Character->Dash(true);
        if (engine::Input::GetKeyUp(Key::Space)) m_Character->Dash(false);
    }
}

} // namespace game
