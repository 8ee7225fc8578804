/*
 * Starts the data service and switches its language. InitService loads the tables first, since
 * choosing a language searches the loaded list. Start-up and SetCurrentLanguage both go through
 * ReloadLanguage, which selects the language before it raises "UpdateText", so listeners find the
 * new texts.
 */
#include "game/gamedata/GameData.h"

#include "engine/platform/DeviceLanguage.h"
#include "engine/platform/PreferenceStore.h"
#include "game/util/EventBus.h"

namespace game {

namespace {
constexpr std::string_view kLanguageKey = "key_language";
}

GameData::GameData(std::filesystem::path dataDir, engine::PreferenceStore* preferences)
    : m_StartDataDir(std::move(dataDir)), m_Preferences(preferences) {}

void GameData::InitService() {
    Load(m_StartDataDir);
    const std::string stored = m_Preferences ? m_Preferences->GetString(kLanguageKey, "NONE") : "NONE";
    // The code chosen here is not stored, so while no choice has been saved each start follows the
    // device language.
    ReloadLanguage(ChooseLanguage(stored, engine::DeviceLanguage()).languageCode);
}

void GameData::SetCurrentLanguage(const std::string& languageCode) {
    if (m_Preferences) m_Preferences->SetString(kLanguageKey, languageCode);
    ReloadLanguage(languageCode);
}

void GameData::ReloadLanguage(const std::string& languageCode) {
    SelectLanguage(languageCode);
    EventManager::TriggerEvent("UpdateText");
}

} // namespace game
