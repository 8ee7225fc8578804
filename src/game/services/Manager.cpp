/*
 * Keeps its object across scene loads and checkpoints the preference store on pause; resuming, or
 * a run without a store, does nothing.
 */
#include "game/services/Manager.h"

#include <spdlog/spdlog.h>

#include "engine/core/SceneManager.h"
#include "engine/platform/PreferenceStore.h"

namespace game::SDK {

void Manager::Awake() { engine::SceneManager::Current().DontDestroyOnLoad(gameObject()); }

void Manager::OnApplicationPause(bool pauseStatus) {
    if (!pauseStatus || !m_Preferences) return;
    if (!m_Preferences->Checkpoint())
        spdlog::warn("Preference store: the checkpoint on going to the background failed");
}

} // namespace game::SDK
