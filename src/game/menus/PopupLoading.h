#pragma once
#include "engine/core/Component.h"

namespace engine {
class Image;
}

namespace game {

/// A bar that fills itself in about a second each time it is shown, then stays full.
class PopupLoading : public engine::Component {
public:
    engine::Image* m_LoadingImage = nullptr;
    float m_CurrenProgress = 0.0f;

    /// The full-screen loading page (the template "UI/UICLoading"): the game's name over a filling bar.
    static void BuildPage(engine::GameObject& root);

protected:
    void OnEnable() override;
    void Update() override;
};

} // namespace game
