#pragma once
#include <string>

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {
class CanvasGroup;
class Image;
class RectTransform;
class Text;
} // namespace engine

namespace game {

class ImageLoadingUI;

/// One row of the match-loading roster: a flag and a name that fades in once the fish has "loaded".
class UILoadingInfor : public engine::Component {
public:
    static constexpr float kMinDelay = 0.1f, kMaxDelay = 3.0f;
    static constexpr float kFadeSeconds = 0.5f;

    bool m_IsReady = false;
    ImageLoadingUI* m_ImageLoadingUI = nullptr;
    engine::Image* m_CountryFlag = nullptr;
    engine::Text* m_TextName = nullptr;
    engine::CanvasGroup* m_CanvasGroupName = nullptr;
    glm::vec4 m_ColorPlayerName{1.0f, 0.882f, 0.302f, 1.0f}; // #FFE14D, as the player's name in the arena

    /// A row filling `node`.
    static UILoadingInfor& Build(engine::RectTransform& node);

    void Setup(const std::string& playerName, bool isPlayer, const std::string& countryFlag);

private:
    engine::Routine FakeLoading(float time);
};

} // namespace game
