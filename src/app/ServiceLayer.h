#pragma once
#include "game/ads/AdsTypes.h"
#include "app/Services.h"

namespace engine {
class GameObject;
}

namespace game::SDK {

/// Adds the long-lived services of the service layer to `services`, which carries the SDK event bus:
/// analytics and remote configuration, the social network, the demonstration ad service, both mediation
/// adapters (each handed its network of the demonstration service), the ads manager and the app-open ads.
/// Reads config.dataDir, profileDir, adsSettingsFile, remoteConfigFile and adsAutoplay.
/// `onRewardVideoWatched` runs for every rewarded video watched to the end. Throws DataError when ads.json
/// is broken.
void AddServiceLayer(engine::GameObject& services, const ServicesConfig& config, Callback onRewardVideoWatched = {});

} // namespace game::SDK
