/*
 * Gets the Facebook service initialised if it is not yet, activates the app, and after a fresh
 * initialisation notes the id of a logged-in user.
 */
#include "game/services/FacebookManager.h"

#include <spdlog/spdlog.h>

#include "engine/core/Ref.h"

namespace game::SDK {

void FacebookManager::Start() {
    if (m_Service.IsInitialized()) {
        m_Service.ActivateApp();
        return;
    }
    // The callback may come after this component is gone; the Ref then yields null and nothing
    // runs.
    const engine::Ref<FacebookManager> self(this);
    m_Service.Init([self] {
        if (FacebookManager* manager = self.Get()) manager->InitCallback();
    });
}

void FacebookManager::InitCallback() {
    // The callback carries no result, so success is read from the service.
    if (!m_Service.IsInitialized()) {
        spdlog::info("Failed to Initialize the Facebook SDK");
        return;
    }
    m_Service.ActivateApp();
    spdlog::info("INIT success");
    if (m_Service.IsLoggedIn()) {
        spdlog::info("FB is LoggedIn");
        m_FacebookID = m_Service.CurrentUserId();
    }
}

} // namespace game::SDK
