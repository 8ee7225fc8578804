#include "game/match/Parallax.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Renderer.h"

namespace game {

void Parallax::Start() {
    if (engine::GameObject* camera = engine::SceneManager::Current().FindWithTag("MainCamera"))
        m_CamTransform = &camera->transform;
    m_StartPos = transform().position().x;
}

// Only for the picture: nothing is placed where no frame is drawn.
void Parallax::LateUpdate() {
    if (!m_CamTransform || !engine::Renderer::HasCurrent()) return;
    glm::vec3 p = transform().position();
    p.x = m_CamTransform->position().x * m_ParallaxEffect + m_StartPos;
    transform().SetPosition(p);
}

} // namespace game
