/*
 * Sets a slider and its caption, skipping either one whose pointer is null, so a bar alone or a
 * caption alone works too.
 */
#include "game/screens/UIProgress.h"

#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace game {

void UIProgress::SetProgress(float f, const std::string& s) {
    SetProgress(f);
    SetProgressString(s);
}

void UIProgress::SetProgress(float f) {
    if (m_ProgressSlider) m_ProgressSlider->SetValueWithoutNotify(f);
}

void UIProgress::SetProgressString(const std::string& s) {
    if (m_TextProgress) m_TextProgress->text = s;
}

} // namespace game
