/*
 * Loads the shop's four free refills through one table of rows that ties each JSON key to the kind
 * it must pay and the field it fills. A fault in any row ends the load by an exception, so a
 * caller gets a complete config or none.
 */
#include "game/gamedata/PreAdsRefillConfig.h"

#include <string>

#include "engine/platform/JsonDocument.h"
#include "game/gamedata/ItemPackageNode.h"
#include "game/gamedata/PlayableRange.h"

namespace game {

PreAdsRefillConfig PreAdsRefillConfig::Load(const std::filesystem::path& file) {
    const engine::JsonDocument document = engine::JsonDocument::Load(file);
    const engine::JsonNode root = document.Root();
    root.CheckKeys({"m_FreePreAdsGoldRefill", "m_FreePreAdsGemRefill", "m_FreePreAdsFishCardRefill",
                    "m_FreePreAdsWeaponCardRefill"});
    PreAdsRefillConfig config;
    // The key, the kind and the member pointer of a row must agree: a swapped pointer would still
    // load, but store one refill's values in another's field.
    const struct {
        const char* name;
        ItemType pays; // each refill is named for what it pays
        RefillDefault PreAdsRefillConfig::*refill;
    } rows[] = {
        {"m_FreePreAdsGoldRefill", ItemType::GOLD, &PreAdsRefillConfig::m_FreePreAdsGoldRefill},
        {"m_FreePreAdsGemRefill", ItemType::GEM, &PreAdsRefillConfig::m_FreePreAdsGemRefill},
        {"m_FreePreAdsFishCardRefill", ItemType::CARD_FISH, &PreAdsRefillConfig::m_FreePreAdsFishCardRefill},
        {"m_FreePreAdsWeaponCardRefill", ItemType::CARD_WEAPON, &PreAdsRefillConfig::m_FreePreAdsWeaponCardRefill},
    };
    for (const auto& row : rows) {
        const engine::JsonNode node = root.Get(row.name);
        node.CheckKeys({"reward", "max", "refillTime"});
        // A reference into config, so the assignments below fill the object that is returned.
        RefillDefault& refill = config.*row.refill;
        refill.reward = ReadCountedPackage(node.Get("reward"));
        // Checked after the package is read, so the fault points at the "it" value; the message
        // takes the kind's name from its enum value as index.
        if (refill.reward.it != row.pays)
            node.Get("reward").Get("it").Fail(
                "this refill pays " + std::string(EnumNames<ItemType>::names[static_cast<std::size_t>(row.pays)]));
        // A claim needs the record's max above its claim count, which starts at 0.
        refill.max = node.Get("max").AsInt(1, playable::kMaxCount);
        refill.refillTime = node.Get("refillTime").AsInt(1, playable::kMaxRefillSeconds);
    }
    return config;
}

} // namespace game
