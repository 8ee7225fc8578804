#include "game/weapons/WeaponBullet_8.h"

#include "engine/core/GameObject.h"

namespace game {

void WeaponBullet_8::Init(float value, Weapon& weapon) {
    WeaponBullet::Init(value, weapon);
    transform().localScale = glm::vec3(kScale);
    transform().localRotation = glm::quat(1, 0, 0, 0);
    transform().localPosition = glm::vec3(0.0f);
}

} // namespace game
