#pragma once
#include <optional>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
}

namespace game {

/// Plays through the screens as a person would for `--autoplay`: it taps Play on the main menu, the skip
/// button of the revive screen and Claim on the end screen, with real mouse events at the buttons' places
/// on the screen, after a short look at each. The fish itself is steered by the bot brain.
///
/// Create it before the event system, so its taps reach the widgets in the frame they are made.
class ScreenAutoplay : public engine::Component {
public:
    static constexpr double kLookSeconds = 0.4; ///< how long a screen is looked at before its button is tapped

    /// The button it would tap now, if any.
    engine::Button* Choose() const;

protected:
    void Update() override;

private:
    void Send(bool down, glm::vec2 picturePoint);

    engine::Ref<engine::Button> m_Seen; // the button being looked at
    double m_Looked = 0.0;
    std::optional<glm::vec2> m_Pressed; // where the mouse is down, to lift it next frame
};

} // namespace game
