/*
 * Counts an effect's remaining seconds down and hands its object back to the pool at zero.
 */
#include "game/characters/Effect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/util/SimplePool.h"

namespace game {

void Effect::Update() {
    m_LifeTime -= engine::Time::deltaTime;
    if (m_LifeTime <= 0 && gameObject().activeInHierarchy()) SimplePool::Despawn(&gameObject());
}

} // namespace game
