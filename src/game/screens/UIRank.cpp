/*
 * Writes a name and a whole-number score into two labels, skipping a null one.
 */
#include "game/screens/UIRank.h"

#include "engine/ui/Text.h"

namespace game {

void UIRank::UpdateInfo(const std::string& name, int score) {
    if (m_FishName) m_FishName->text = name;
    if (m_Score) m_Score->text = std::to_string(score);
}

} // namespace game
