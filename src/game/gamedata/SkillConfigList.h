#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/gamedata/SkillConfigDatas.h"

namespace game {

// A skill table: the rows of one text table and the icons those rows name.
struct SkillConfigList {
    std::vector<SkillConfigDatas> skillList;
    std::vector<std::string> skillSprites; // sprite names of the rows' icons
    std::string textData;                  // the table's text
    std::string textSource;                // where the text came from, for error messages

    // Reads textData into skillList (replacing it). A table without the ten columns, a bad cell or a
    // repeated ID throws a engine::DataError.
    void Load();
    const SkillConfigDatas* GetSkillConfigData(int id) const;
    std::optional<std::string> GetSkillSprite(const std::string& name) const;
};

} // namespace game
