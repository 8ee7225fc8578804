#pragma once
// Reads an enumeration written by name in a JSON table ("EPIC"); any other name fails listing the known ones.

#include "engine/platform/JsonNode.h"
#include "game/gamedata/GameTypes.h"

namespace game {

template <typename E>
E EnumValue(const engine::JsonNode& node) {
    return static_cast<E>(node.AsChoice(EnumNames<E>::names));
}

} // namespace game
