/*
 * Binds a fish model to the character that wears it. Awake caches the components on the model's
 * own object; Init then places the model under its parent and points the trigger at the character.
 * Init dereferences the transform cached by Awake, so Awake must have run first.
 */
#include "game/characters/Fish.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/physics/PolygonCollider2D.h"
#include "game/characters/CharacterTrigger.h"

namespace game {

void Fish::Awake() {
    m_ThisTransform = &transform();
    m_HitBox = gameObject().GetComponent<engine::PolygonCollider2D>();
    if (!m_FishTrigger) m_FishTrigger = gameObject().GetComponent<CharacterTrigger>();
}

void Fish::Init(engine::Transform& parent, Character& character) {
    m_ThisTransform->SetParent(&parent, false);
    m_ThisTransform->SetLocalPosition(glm::vec3(0.0f));
    m_ThisTransform->SetLocalRotation(glm::angleAxis(glm::pi<float>(), glm::vec3(0, 1, 0)));
    m_ThisTransform->SetLocalScale(glm::vec3(1.0f));
    if (m_FishTrigger) m_FishTrigger->Init(character);
}

} // namespace game
