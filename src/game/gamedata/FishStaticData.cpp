/*
 * Answers per-star names and the skill of a fish kind. Model and skull names come from the kind's
 * own lists through ByStar, while the sprite and the skill data are fetched from the SkinManager
 * and GameData singletons, so those two lookups depend on these services.
 */
#include "game/gamedata/FishStaticData.h"

#include <spdlog/spdlog.h>

#include "game/gamedata/GameData.h"
#include "game/gamedata/SkinManager.h"

namespace game {

namespace {

// Stars count from 1 and entries from 0: star 3 reads entry 2. With three entries, star 0 or 4
// gives nullopt.
std::optional<std::string> ByStar(const std::vector<std::string>& list, int star) {
    if (star < 1 || static_cast<std::size_t>(star) > list.size()) return std::nullopt;
    return list[static_cast<std::size_t>(star - 1)];
}

} // namespace

std::optional<std::string> FishStaticData::GetModel(int star) const {
    spdlog::warn("FishName {} star {}", m_Name, star);
    return ByStar(m_Models, star);
}

std::optional<std::string> FishStaticData::GetSkrull(int star) const { return ByStar(m_Skrulls, star); }

std::optional<std::string> FishStaticData::GetFishSprite(int star) const {
    return SkinManager::Instance().GetFishSprite(m_ID, star);
}

const SkillConfigDatas* FishStaticData::GetSkillConfigData() const {
    return GameData::Instance().GetSkillConfigData(m_SkillID);
}

} // namespace game
