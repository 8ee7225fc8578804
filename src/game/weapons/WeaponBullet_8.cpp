/*
 * Writes the pose in local terms, which puts the body at its parent's origin, unturned and at 1.5
 * times the parent's scale.
 */
#include "game/weapons/WeaponBullet_8.h"

#include "engine/core/GameObject.h"

namespace game {

void WeaponBullet_8::Init(float value, Weapon& weapon) {
    WeaponBullet::Init(value, weapon);
    transform().SetLocalScale(glm::vec3(kScale));
    transform().SetLocalRotation(glm::quat(1, 0, 0, 0));
    transform().SetLocalPosition(glm::vec3(0.0f));
}

} // namespace game
