/*
 * Parses a skill table's text into rows and a list of distinct icon names, then answers lookups by
 * linear search. textData and textSource must be set before Load.
 */
#include "game/gamedata/SkillConfigList.h"

#include <algorithm>

namespace game {

void SkillConfigList::Load() {
    skillList.clear();
    skillSprites.clear();
    const TextTable table(textData, textSource);
    table.RequireColumns({"ID", "Name", "TargetCount", "GameText", "Sprite", "Lv1", "Lv2", "Lv3", "Lv4", "Lv5"});
    for (const TextTableRow& row : table.Rows()) {
        SkillConfigDatas data;
        data.LoadData(row);
        // Looked up before the row is added, since afterwards it would find itself.
        if (GetSkillConfigData(static_cast<int>(data.skillType)) != nullptr) {
            row.Fail("ID", "repeated skill ID " + row.GetText("ID"));
        }
        // Skills may share an icon, which is listed once.
        if (std::find(skillSprites.begin(), skillSprites.end(), data.spriteName) == skillSprites.end()) {
            skillSprites.push_back(data.spriteName);
        }
        skillList.push_back(std::move(data));
    }
}

// The pointer leads into skillList, so it does not outlast the next Load.
const SkillConfigDatas* SkillConfigList::GetSkillConfigData(int id) const {
    for (const SkillConfigDatas& data : skillList) {
        if (static_cast<int>(data.skillType) == id) return &data;
    }
    return nullptr;
}

std::optional<std::string> SkillConfigList::GetSkillSprite(const std::string& name) const {
    if (std::find(skillSprites.begin(), skillSprites.end(), name) == skillSprites.end()) return std::nullopt;
    return name;
}

} // namespace game
