#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class CanvasGroup;
class RectTransform;
} // namespace engine

namespace game {

/// A roster row's loading dots: they pulse one after another while the row waits.
class ImageLoadingUI : public engine::Component {
public:
    std::vector<engine::RectTransform*> m_ImageNote;
    engine::CanvasGroup* m_CanvasGroup = nullptr;
    std::vector<engine::Tween> m_ScaleTween;

    /// Three dots in `node`.
    static ImageLoadingUI& Build(engine::RectTransform& node);

    void Run();
    void Stop();
    void KillAllTween();

protected:
    void OnDisable() override { KillAllTween(); }
};

} // namespace game
