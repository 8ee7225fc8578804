#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/gamedata/GameTypes.h"
#include "game/gamedata/SkillConfigDatas.h"

namespace game {

// One weapon kind.
struct WeaponStaticData {
    int m_ID = 0;
    std::string m_Name;
    int m_Tier = 1;
    Rarity m_Rarity = Rarity::COMMON;
    UnlockSkinType m_UnlockType = UnlockSkinType::USE_GOLD;
    int m_UnlockCost = 0;
    int m_SkillID = 0;                  // row of the weapon-skill table (the weapon id), or 0 for none
    std::vector<std::string> m_Sprites; // sprite names for star 1, 2, 3 ("Weapon_<id>_Level_<star>")

    std::optional<std::string> GetWeaponSprite(int star) const; // none outside 1..3
    const SkillConfigDatas* GetSkillConfigData() const;
    std::string GetSkillName() const;                 // empty when the weapon has no skill
    std::string GetSkillDescription(int level) const; // empty when the weapon has no skill
};

} // namespace game
