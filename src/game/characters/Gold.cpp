/*
 * Bursts a dropped piece of gold outwards and blocks pickup until it stops. Init turns the hit box
 * off and starts Move, whose tween turns it on again on completion; disabling the object kills the
 * tween.
 */
#include "game/characters/Gold.h"

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Random.h"
#include "engine/tween/TweenManager.h"

namespace game {

void Gold::Awake() {
    if (!m_HitBox) m_HitBox = gameObject().GetComponent<engine::Collider2D>();
}

void Gold::OnDisable() {
    // The tween's callbacks hold raw pointers to this component and its transform, so it must not
    // run on after the gold is disabled.
    if (engine::TweenManager::HasCurrent()) engine::TweenManager::Current().Kill(t);
    t = {};
}

void Gold::Init(int value) {
    m_GloldValue = value;
    if (m_HitBox) m_HitBox->SetEnabled(false);
    m_isActive = false;
    Move();
}

void Gold::Move() {
    auto& random = engine::Random::Default();
    // An offset from the current position, not a destination: a corner draw of (4, 4) travels
    // about 5.7 units.
    const glm::vec3 by(random.RangeFloat(-kScatter, kScatter), random.RangeFloat(-kScatter, kScatter), 0.0f);
    engine::Transform* self = &transform();
    t = engine::TweenManager::Current().Play(
        engine::Motion::Vector([self] { return self->position(); }, [self](glm::vec3 p) { self->SetPosition(p); }, by)
            .Relative(),
        kMoveSeconds, {.ease = engine::Ease::OutQuad, .target = this, .onComplete = [this] {
                           if (m_HitBox) m_HitBox->SetEnabled(true);
                           m_isActive = true;
                       }});
}

} // namespace game
