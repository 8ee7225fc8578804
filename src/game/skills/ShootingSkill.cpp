/*
 * Fires pooled bullets from the skill's own position, facing the way the owner faces; without a
 * living owner or a spawned bullet, nothing happens.
 */
#include "game/skills/ShootingSkill.h"

#include "engine/core/GameObject.h"
#include "game/characters/Character.h"
#include "game/skills/Fish_Bullet.h"
#include "game/skills/SkillTemplates.h"
#include "game/util/SimplePool.h"

namespace game {

void ShootingSkill::Awake() {
    if (!m_Bullet) m_Bullet = engine::Resources::Load(kFishBulletTemplate);
}

void ShootingSkill::Shoot(float angle, float scale) const {
    Character* owner = Owner();
    if (!owner) return;
    Fish_Bullet* bullet = SimplePool::Spawn<Fish_Bullet>(m_Bullet, transform().position(), owner->GetRotation());
    if (!bullet) return;
    bullet->transform().SetLocalScale(glm::vec3(scale));
    bullet->Init(*owner);
    // The angle adds to the owner's rotation given at the spawn, so 0 flies straight ahead.
    bullet->SetRotation(angle);
}

} // namespace game
