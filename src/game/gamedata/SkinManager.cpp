/*
 * Loads the skin tables when the service initialises, checking skill ids against GameData, which
 * must be ready.
 */
#include "game/gamedata/SkinManager.h"

#include "game/gamedata/GameData.h"

namespace game {

SkinManager::SkinManager(std::filesystem::path dataDir)
    : ServiceSingleton(/*detachFromParent=*/true), m_DataDir(std::move(dataDir)) {}

void SkinManager::InitService() { Load(m_DataDir, &GameData::Instance()); }

} // namespace game
