#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/gamedata/GameTypes.h"
#include "game/gamedata/TextTable.h"

namespace game {

// One row of a skill table: the fish-skill table (keyed by SkillType) or the weapon-skill table
// (keyed by weapon id). A skill reads its number for its level (the fish's or weapon's star).
struct SkillConfigDatas {
    std::string skillName;          // "Name"
    SkillType skillType{};          // "ID": the SkillType for fish skills, the weapon id for weapon skills
    int targetCollect = 0;          // "TargetCount": kills or stars that trigger the skill, or seconds between
    int textDesID = 0;              // "GameText": id of the description format in the game texts
    std::string spriteName;         // "Sprite": the icon's sprite name
    std::vector<float> levelValues; // "Lv1" .. "Lv5"

    // Fills the row from a table line; a missing cell or a bad number throws a engine::DataError.
    void LoadData(const TextTableRow& row);

    // Level 1 reads level column 1, level 2 column 3, level 3 column 5; any other level column 1.
    float GetValueByLevel(int level) const;

    // The description text with "{0}" replaced by the level's value (25, 1.5).
    std::string GetSkillDescription(int level) const;

    // The icon, searched among the fish-skill table's sprites, or none.
    std::optional<std::string> GetSkillSprite() const;

    // The description format `format` with every "{0}" replaced by `value` in general number form.
    static std::string FormatDescription(const std::string& format, float value);
};

} // namespace game
