/*
 * Initialising marks the service ready at once, yet the callback goes through the event bus and so
 * runs after Init has returned.
 */
#include "game/services/FacebookService.h"

#include <spdlog/spdlog.h>

#include "game/util/EventBus.h"

namespace game::SDK {

void FacebookService::Init(std::function<void()> initCallback) {
    m_Initialized = true;
    EventManager::AddEventNextFrame(std::move(initCallback));
}

void FacebookService::ActivateApp() {
    ++m_Activations;
    spdlog::info("Social network: app activated");
}

} // namespace game::SDK
