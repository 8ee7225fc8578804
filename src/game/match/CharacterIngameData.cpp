/*
 * Holds one fish's match record: the constructor rolls a random name, country, skins, level and
 * stars, and OnKillSuccess then updates the kill counts, streak and score.
 */
#include "game/match/CharacterIngameData.h"

#include "engine/core/Time.h"
#include "engine/platform/Random.h"
#include "game/gamedata/SkinManager.h"
#include "game/match/RandomCharacterInfor.h"
#include "game/util/Singleton.h"

namespace game {

CharacterIngameData::CharacterIngameData(int score, bool isEnemyCanAttackPlayer)
    : m_Score(score), m_IsEnemyCanAttackPlayer(isEnemyCanAttackPlayer) {
    const CharacterInfor info = Singleton<RandomCharacterInfor>::Instance().CreateRandom();
    m_CharacterName = info.m_Name;
    m_Country = info.m_Country;
    auto& random = engine::Random::Default();
    const SkinManager& skins = SkinManager::Instance();
    m_CurrentFishSkin = skins.GetRandomFishID(random);
    m_CurrentWeaponSkin = skins.GetRandomWeaponID(random);
    m_CurrentFishlevel = random.RangeInt(1, 31);
    m_CurrentFishStar = random.RangeInt(1, 4);
    m_CurrentWeaponStar = random.RangeInt(1, 4);
}

void CharacterIngameData::OnKillSuccess(int baseIncreaseScore, double timeDelayBetweenKill, bool isBoss) {
    ++m_Kill;
    if (isBoss) ++m_KillBoss;
    const double now = engine::Time::time;
    // Compares with the previous kill's time, so this must precede the update below. With a delay
    // of 5 and a last kill at 10, a kill at 14 extends the streak; one at 15 restarts it at 1.
    m_MultiKill = now < m_LastTimeKill + timeDelayBetweenKill ? m_MultiKill + 1 : 1;
    m_LastTimeKill = now;
    m_Score += baseIncreaseScore * m_MultiKill + 1;
}

} // namespace game
