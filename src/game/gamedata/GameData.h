#pragma once

#include <filesystem>
#include <string>

#include "game/gamedata/GameDataTables.h"
#include "game/util/ServiceSingleton.h"

namespace engine {
class PreferenceStore;
}

namespace game {

// The game data service: created once at start-up, it reads every table of the data folder and picks
// the language, then answers lookups for the whole run (the lookups are those of GameDataTables).
// A fault in the data throws a engine::DataError out of its creation.
class GameData : public ServiceSingleton<GameData>, public GameDataTables {
public:
    // `preferences` keeps the chosen language under "key_language"; without it the device language is used
    // and a choice is not remembered.
    GameData(std::filesystem::path dataDir, engine::PreferenceStore* preferences);

    // Stores the code, makes its language current and reloads its texts.
    void SetCurrentLanguage(const std::string& languageCode);
    // Reloads the texts of that code's language, makes it current and raises "UpdateText".
    void ReloadLanguage(const std::string& languageCode);

protected:
    void InitService() override;

private:
    std::filesystem::path m_StartDataDir;
    engine::PreferenceStore* m_Preferences;
};

} // namespace game
