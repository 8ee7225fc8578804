#pragma once
// Reading item grants from the authored tables.

#include "engine/platform/JsonNode.h"
#include "game/gamedata/GameTypes.h"

namespace game {

/// The kinds the profile keeps a counter of, so that a grant of them is never lost.
bool IsCountedKind(ItemType type);

/// An {"id", "it", "ra", "am"} object granting a counted kind with a positive amount.
ItemPackage ReadCountedPackage(const engine::JsonNode& node);

/// The same, or a FISH or WEAPON grant naming its id (at least 1; its amount is not used).
ItemPackage ReadGrantPackage(const engine::JsonNode& node);

} // namespace game
