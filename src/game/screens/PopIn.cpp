/*
 * Restarts a short scale animation whenever its node is enabled and advances it each frame until
 * its time is used up.
 */
#include "game/screens/PopIn.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Ease.h"
#include "engine/ui/RectTransform.h"

namespace game {

void PopIn::OnEnable() {
    m_Time = 0.0f;
    if (auto* rt = gameObject().GetComponent<engine::RectTransform>()) rt->localScale = glm::vec2(kFrom);
}

void PopIn::Update() {
    if (m_Time >= kSeconds) return;
    m_Time = std::min(kSeconds, m_Time + static_cast<float>(engine::Time::unscaledDeltaTime));
    // OutBack overshoots 1 before it settles, so the node grows slightly past full size and ends
    // at 0.8 + 0.2 * 1 = 1.
    const float k = engine::EaseValue(engine::Ease::OutBack, m_Time / kSeconds);
    if (auto* rt = gameObject().GetComponent<engine::RectTransform>())
        rt->localScale = glm::vec2(kFrom + (1 - kFrom) * k);
}

} // namespace game
