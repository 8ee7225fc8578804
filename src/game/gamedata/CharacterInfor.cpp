/*
 * Turns the bot name table into a list that is never empty and holds no empty or repeated name; a
 * breach is reported through Fail on the JSON node at fault.
 */
#include "game/gamedata/CharacterInfor.h"

#include <set>

#include "engine/platform/JsonDocument.h"
#include "game/gamedata/EnumValue.h"
#include "game/gamedata/GameTypes.h"

namespace game {

std::vector<CharacterInfor> CharacterInfor::LoadList(const std::filesystem::path& file) {
    const engine::JsonDocument document = engine::JsonDocument::Load(file);
    const engine::JsonNode root = document.Root();
    root.CheckKeys({"m_Datas"});
    std::vector<CharacterInfor> list;
    std::set<std::string> names;
    for (const engine::JsonNode& node : root.Get("m_Datas").Items()) {
        node.CheckKeys({"m_Name", "m_Country"});
        CharacterInfor infor{node.Get("m_Name").AsString(), node.Get("m_Country").AsString()};
        if (infor.m_Name.empty()) node.Get("m_Name").Fail("a name cannot be empty");
        if (!names.insert(infor.m_Name).second) node.Get("m_Name").Fail("repeated name \"" + infor.m_Name + "\"");
        // Called only for its check: the value is dropped, because the country is kept as text.
        EnumValue<Country>(node.Get("m_Country"));
        list.push_back(std::move(infor));
    }
    if (list.empty()) root.Get("m_Datas").Fail("the name list is empty");
    return list;
}

} // namespace game
