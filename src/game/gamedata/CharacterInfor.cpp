#include "game/gamedata/CharacterInfor.h"

#include <set>

#include "game/gamedata/GameTypes.h"
#include "game/gamedata/JsonDocument.h"

namespace game {

std::vector<CharacterInfor> CharacterInfor::LoadList(const std::filesystem::path& file) {
    const JsonDocument document = JsonDocument::Load(file);
    const JsonNode root = document.Root();
    root.CheckKeys({"m_Datas"});
    std::vector<CharacterInfor> list;
    std::set<std::string> names;
    for (const JsonNode& node : root.Get("m_Datas").Items()) {
        node.CheckKeys({"m_Name", "m_Country"});
        CharacterInfor infor{node.Get("m_Name").AsString(), node.Get("m_Country").AsString()};
        if (infor.m_Name.empty()) node.Get("m_Name").Fail("a name cannot be empty");
        if (!names.insert(infor.m_Name).second) node.Get("m_Name").Fail("repeated name \"" + infor.m_Name + "\"");
        node.Get("m_Country").AsEnum<Country>();
        list.push_back(std::move(infor));
    }
    if (list.empty()) root.Get("m_Datas").Fail("the name list is empty");
    return list;
}

} // namespace game
