#pragma once
#include <string>
#include <string_view>

#include "game/ads/AdsTypes.h"

namespace game::SDK {

/// The rewarded videos of the free rewards, for the chest corner's widgets: each plays the rewarded video
/// of its placement and pays through the profile only when the video was watched to the end. Each returns
/// whether a video was shown (with none loaded nothing happens, and no callback ever runs).

/// The placement of a refill: its stored key without "key_" ("key_arf_c" watches "arf_c").
std::string RefillPlacement(std::string_view refillKey);
/// Watches for one more claim of the refill `refillKey` at once (RefillReward).
bool WatchRefillVideo(std::string_view refillKey);
/// Watches "AdsBox": on success the free box is used (ConsumeFreeAdsBox) and `openBox` runs. Only while the
/// free box is ready.
bool WatchFreeBoxVideo(Callback openBox);

} // namespace game::SDK
