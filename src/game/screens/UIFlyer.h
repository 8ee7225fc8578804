#pragma once
#include <functional>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/RequiredNames.h"
#include "engine/tween/Ease.h"

namespace engine {
class Image;
class RectTransform;
} // namespace engine

namespace game {

/// One reward icon of a burst: it jumps out of where the reward was given, rests, and flies to a counter,
/// then goes back to the pool. Positions are pixels of the screen.
class UIFlyer : public engine::Component {
public:
    static const engine::TemplateName kTemplate;
    static constexpr float kRestSeconds = 1.0f;

    engine::Ease m_EaseMove = engine::Ease::OutQuad;
    bool m_RandomRotate = true;
    float m_RangeBreak = 40.0f;
    engine::Image* m_Image = nullptr;

    static void Build(engine::GameObject& root);

    engine::RectTransform& Transform();
    void SetSprite(const std::string& sp);
    void BlowUpAnFlyTo(glm::vec2 startPoint, glm::vec2 target, float duration);
    void FlyTo(glm::vec2 target, float duration, float delay);

private:
    void Move(glm::vec2 to, float duration, float delay, std::function<void(UIFlyer&)> arrived);

    engine::RectTransform* m_Transform = nullptr;
};

} // namespace game
