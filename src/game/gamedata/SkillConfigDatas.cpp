/*
 * Holds one skill's row and turns it into the value and text for a level. LoadData fills the
 * fields, GetValueByLevel picks a number from them, and the description puts that number into a
 * format found through GameData by text id.
 */
#include "game/gamedata/SkillConfigDatas.h"

#include "game/gamedata/GameData.h"
#include "game/gamedata/NumberText.h"
#include "game/gamedata/PlayableRange.h"

namespace game {

void SkillConfigDatas::LoadData(const TextTableRow& row) {
    skillType = static_cast<SkillType>(row.GetInt("ID", 0, playable::kMaxId));
    skillName = row.GetText("Name");
    targetCollect = row.GetInt("TargetCount", 0, playable::kMaxCount);
    textDesID = row.GetInt("GameText", 0, playable::kMaxTextId);
    spriteName = row.GetText("Sprite");
    // Without this, loading a row twice would append five more values and leave the old ones in
    // front.
    levelValues.clear();
    for (int column = 1; column <= 5; ++column)
        levelValues.push_back(row.GetFloat("Lv" + std::to_string(column), 0.0f, playable::kMaxSkillValue));
}

float SkillConfigDatas::GetValueByLevel(int level) const {
    // Columns 2 and 4 are authored but only three stars exist.
    std::size_t column = 0;
    // Indexes count from 0: level 2 reads index 2, which is "Lv3", and level 3 reads index 4,
    // "Lv5".
    if (level == 2) column = 2;
    if (level == 3) column = 4;
    return column < levelValues.size() ? levelValues[column] : 0.0f;
}

std::string SkillConfigDatas::FormatDescription(const std::string& format, float value) {
    static const std::string placeholder = "{0}";
    const std::string number = FormatGeneral(value);
    std::string text;
    std::size_t start = 0;
    // The search resumes behind each placeholder. With value 25, "{0}% for {0}s" becomes "25% for
    // 25s"; a format without a placeholder leaves start at 0 and is returned whole.
    for (std::size_t at = format.find(placeholder); at != std::string::npos; at = format.find(placeholder, start)) {
        text += format.substr(start, at - start) + number;
        start = at + placeholder.size();
    }
    return text + format.substr(start);
}

std::string SkillConfigDatas::GetSkillDescription(int level) const {
    return FormatDescription(GameData::Instance().GetGameTextByID(textDesID), GetValueByLevel(level));
}

std::optional<std::string> SkillConfigDatas::GetSkillSprite() const {
    return GameData::Instance().GetSkillSprite(spriteName);
}

} // namespace game
