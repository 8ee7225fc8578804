#include "game/match/Parallax.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

namespace game {

void Parallax::Start() {
    if (engine::GameObject* camera = engine::SceneManager::Current().FindWithTag("MainCamera"))
        m_CamTransform = &camera->transform;
    m_StartPos = transform().position().x;
}

void Parallax::LateUpdate() {
    if (!m_CamTransform) return;
    glm::vec3 p = transform().position();
    p.x = m_CamTransform->position().x * m_ParallaxEffect + m_StartPos;
    transform().SetPosition(p);
}

} // namespace game
