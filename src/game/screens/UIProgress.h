#pragma once
#include <string>

#include "engine/core/Component.h"

namespace engine {
class Slider;
class Text;
} // namespace engine

namespace game {

/// A bar with a caption ("3/10").
class UIProgress : public engine::Component {
public:
    engine::Slider* m_ProgressSlider = nullptr;
    engine::Text* m_TextProgress = nullptr;

    void SetProgress(float f, const std::string& s);
    void SetProgress(float f);
    void SetProgressString(const std::string& s);
};

} // namespace game
