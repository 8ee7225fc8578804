/*
 * Converts owned items to and from their stored JSON text through nlohmann's to_json and from_json
 * hooks, which the library finds by argument type.
 */
#include "game/profile/OwnedItemData.h"

#include "game/profile/StoredJson.h"

namespace game {

std::string OwnedItemData::ToJsonString() const { return nlohmann::json(*this).dump(); }

void to_json(nlohmann::json& json, const OwnedItemData& data) {
    json = {{"id", data.id}, {"lv", data.lv}, {"st", data.st}};
}

void from_json(const nlohmann::json& json, OwnedItemData& data) {
    // Level and star limits are not applied here; ItemCollector::Load does that.
    data.Init(IntMember(json, "id"), IntMember(json, "lv"), IntMember(json, "st"));
}

std::optional<FishPlayerData> FishPlayerData::FromJson(std::string_view text) {
    return ParseRecord<FishPlayerData>(text);
}

std::optional<WeaponPlayerData> WeaponPlayerData::FromJson(std::string_view text) {
    return ParseRecord<WeaponPlayerData>(text);
}

} // namespace game
