#pragma once

#include <filesystem>
#include <string>

#include "game/gamedata/GameTexts.h"

namespace game {

// One language the game can show.
struct LanguageConfig {
    std::string languageName;   // shown in the settings, in its own language
    std::string languageCode;   // "EN"; its texts are the file Texts/<code>.json of the data folder
    std::string systemLanguage; // the device language it serves, as the platform names it ("English")
    GameTexts gameTexts;

    // Loads this language's texts from `textsDir` and rebuilds their map.
    void ReloadLanguage(const std::filesystem::path& textsDir);
    const std::string& GetGameTextByID(int id) const { return gameTexts.GetGameTextByID(id); }
};

} // namespace game
