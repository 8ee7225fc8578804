/*
 * Turns a JSON grant object into an ItemPackage in two steps: ReadPackage checks the members and
 * their ranges, then the public readers apply the rules of the kind. Faults are raised on the
 * member concerned, so the error points at it.
 */
#include "game/gamedata/ItemPackageNode.h"

#include "game/gamedata/EnumValue.h"
#include "game/gamedata/PlayableRange.h"

namespace game {

namespace {
ItemPackage ReadPackage(const engine::JsonNode& node) {
    node.CheckKeys({"id", "it", "ra", "am"});
    // Braced values are read from left to right, so with several bad members the first in this
    // order is reported.
    return {node.Get("id").AsInt(0, playable::kMaxId), EnumValue<ItemType>(node.Get("it")),
            EnumValue<Rarity>(node.Get("ra")), node.Get("am").AsInt(0, playable::kMaxCost)};
}
} // namespace

bool IsCountedKind(ItemType type) {
    // The message in ReadCountedPackage lists these same six kinds; change both together.
    return type == ItemType::GOLD || type == ItemType::GEM || type == ItemType::CARD_FISH ||
           type == ItemType::CARD_WEAPON || type == ItemType::BOX_RARE || type == ItemType::BOX_EPIC;
}

ItemPackage ReadCountedPackage(const engine::JsonNode& node) {
    const ItemPackage package = ReadPackage(node);
    if (!IsCountedKind(package.it))
        node.Get("it").Fail("only GOLD, GEM, CARD_FISH, CARD_WEAPON, BOX_RARE and BOX_EPIC can be granted here");
    if (package.am <= 0) node.Get("am").Fail("an amount must be positive");
    return package;
}

ItemPackage ReadGrantPackage(const engine::JsonNode& node) {
    const ItemPackage package = ReadPackage(node);
    if (package.it == ItemType::FISH || package.it == ItemType::WEAPON) {
        if (package.id < 1) node.Get("id").Fail("a FISH or WEAPON grant names its id");
        // Returning here skips the amount check, so an amount of 0 passes for these two kinds.
        return package;
    }
    return ReadCountedPackage(node);
}

} // namespace game
