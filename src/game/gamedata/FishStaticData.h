#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/gamedata/GameTypes.h"
#include "game/gamedata/SkillConfigDatas.h"

namespace game {

// One fish kind.
struct FishStaticData {
    int m_ID = 0;
    std::string m_Name;
    int m_Tier = 1; // 1 to 3; the inventory tab and the recipes (kill gold uses Character::m_FishTier)
    Rarity m_Rarity = Rarity::COMMON;
    UnlockSkinType m_UnlockType = UnlockSkinType::USE_GOLD;
    int m_UnlockCost = 0; // gems, gold or ads to watch, by unlock type
    int m_SkillID = 0;    // row of the fish-skill table: always m_ID − 1
    std::string m_SkillName;
    std::vector<std::string> m_Models;  // model template names for star 1, 2, 3 ("Fish_<id>_lv_<star>")
    std::vector<std::string> m_Skrulls; // skull template names for star 1, 2, 3 ("Skull_<id>_<star>")

    // The model of that star; logs the warning "FishName <name> star <star>" first. None outside 1..3.
    std::optional<std::string> GetModel(int star) const;
    std::optional<std::string> GetSkrull(int star) const;
    // SkinManager's sprite of this fish at that star.
    std::optional<std::string> GetFishSprite(int star) const;
    const SkillConfigDatas* GetSkillConfigData() const;
};

} // namespace game
