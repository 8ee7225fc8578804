/*
 * Flies a dropped sushi to its landing point and makes it edible there. Init turns the hit box off
 * and picks a picture, Move runs the flight, and the tween's completion turns the hit box on.
 * Despawn and OnDisable both end a flight through StopMove, which is harmless to repeat because it
 * clears the handle.
 */
#include "game/characters/ShuShi.h"

#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/platform/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenManager.h"
#include "game/match/GameManager.h"
#include "game/util/SimplePool.h"
#include "game/util/Singleton.h"

namespace game {

void ShuShi::Awake() {
    m_HitBox = gameObject().GetComponent<engine::CircleCollider2D>();
    m_isActive = false;
}

void ShuShi::OnDisable() { StopMove(); }

void ShuShi::StopMove() {
    if (engine::TweenManager::HasCurrent()) engine::TweenManager::Current().Kill(t);
    t = {};
}

void ShuShi::Init(const glm::vec3& pos) {
    if (m_HitBox) m_HitBox->SetEnabled(false);
    m_isActive = false;
    // The upper bound of RangeInt is exclusive, so four pictures give indices 0 to 3.
    if (m_SpriteRen && !m_Sprite.empty())
        m_SpriteRen->sprite = m_Sprite[engine::Random::Default().RangeInt(0, static_cast<int>(m_Sprite.size()))];
    StopMove();
    Move(pos);
}

void ShuShi::Move(const glm::vec3& pos) {
    // A new flight replaces the running one; otherwise two tweens would both write the position.
    StopMove();
    engine::Transform* self = &transform();
    t = engine::TweenManager::Current().Play(
        engine::Motion::Vector([self] { return self->position(); }, [self](glm::vec3 p) { self->SetPosition(p); }, pos),
        kMoveSeconds, {.ease = engine::Ease::Flash, .target = this, .onComplete = [this] {
                           if (m_HitBox) m_HitBox->SetEnabled(true);
                           m_isActive = true;
                       }});
}

void ShuShi::Despawn() {
    engine::GameObject* self = &gameObject();
    SimplePool::Despawn(self);
    StopMove();
    Singleton<GameManager>::Instance().RemoveItem(self);
}

} // namespace game
