/*
 * Replaces a language's texts with those read from its code's JSON file.
 */
#include "game/gamedata/LanguageConfig.h"

namespace game {

void LanguageConfig::ReloadLanguage(const std::filesystem::path& textsDir) {
    gameTexts = GameTexts::LoadFile(textsDir / (languageCode + ".json"));
}

} // namespace game
