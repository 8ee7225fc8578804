/*
 * Maps the camera's height to a place on a colour gradient every frame and hands the result to the
 * camera as its background.
 */
#include "game/match/Aquarium.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/match/CameraManager.h"
#include "game/util/Singleton.h"

namespace game {

void Aquarium::Awake() {
    m_Camera = &Singleton<CameraManager>::Instance();
    m_ClamX = m_Camera->m_ClampX;
    m_ClamY = m_Camera->m_ClampY;
}

glm::vec4 Aquarium::Evaluate(float t) const {
    if (m_BackGroundColor.empty()) return glm::vec4(0, 0, 0, 1);
    if (t <= m_BackGroundColor.front().time) return m_BackGroundColor.front().color;
    for (std::size_t i = 1; i < m_BackGroundColor.size(); ++i) {
        const ColorKey& a = m_BackGroundColor[i - 1];
        const ColorKey& b = m_BackGroundColor[i];
        // With keys at 0.2 and 0.6, t = 0.3 mixes in a quarter of the second colour. The minimum
        // width avoids dividing by zero.
        if (t <= b.time) return glm::mix(a.color, b.color, (t - a.time) / std::max(1e-6f, b.time - a.time));
    }
    return m_BackGroundColor.back().color;
}

void Aquarium::Update() {
    const float y = m_Camera->transform().position().y;
    // With a clamp of 45, heights -45, 0 and 45 give 0, 0.5 and 1.
    const float t = m_ClamY == 0.0f ? 0.0f : std::clamp((y + m_ClamY) / (2.0f * m_ClamY), 0.0f, 1.0f);
    m_Camera->SetBackGroundColor(Evaluate(t));
}

} // namespace game
