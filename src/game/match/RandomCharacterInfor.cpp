/*
 * Fills the bot table from bot_names.json, unless it already has entries, and hands out copies of
 * random ones.
 */
#include "game/match/RandomCharacterInfor.h"

#include "engine/platform/Random.h"
#include "game/gamedata/GameData.h"

namespace game {

void RandomCharacterInfor::Awake() {
    if (!m_Datas.empty()) return;
    m_Datas = CharacterInfor::LoadList(GameData::Instance().m_DataDir / "bot_names.json");
}

CharacterInfor RandomCharacterInfor::CreateRandom() const {
    // Tested first, because an empty table has no index to draw.
    if (m_Datas.empty()) return CharacterInfor::CreateDefaut();
    const int index = engine::Random::Default().RangeInt(0, static_cast<int>(m_Datas.size()));
    return m_Datas[static_cast<std::size_t>(index)];
}

} // namespace game
