/*
 * Answers questions about one weapon: its sprite comes from its own list, its skill texts from the
 * GameData entry for m_SkillID, looked up anew on each call.
 */
#include "game/gamedata/WeaponStaticData.h"

#include "game/gamedata/GameData.h"

namespace game {

std::optional<std::string> WeaponStaticData::GetWeaponSprite(int star) const {
    // Testing star < 1 first keeps a negative star from becoming a huge unsigned number in the
    // cast.
    if (star < 1 || static_cast<std::size_t>(star) > m_Sprites.size()) return std::nullopt;
    return m_Sprites[static_cast<std::size_t>(star - 1)];
}

const SkillConfigDatas* WeaponStaticData::GetSkillConfigData() const {
    return GameData::Instance().GetSkillWeaponConfigData(m_SkillID);
}

std::string WeaponStaticData::GetSkillName() const {
    const SkillConfigDatas* skill = GetSkillConfigData();
    return skill ? skill->skillName : std::string{};
}

std::string WeaponStaticData::GetSkillDescription(int level) const {
    const SkillConfigDatas* skill = GetSkillConfigData();
    return skill ? skill->GetSkillDescription(level) : std::string{};
}

} // namespace game
