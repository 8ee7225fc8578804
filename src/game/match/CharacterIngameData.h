#pragma once
#include <string>

namespace game {

/// One roster entry of a match: who it is, how it looks, and how it is doing.
struct CharacterIngameData {
    CharacterIngameData() = default;
    /// A random bot entry: name and country from the name table, random fish and weapon.
    CharacterIngameData(int score, bool isEnemyCanAttackPlayer);

    std::string m_CharacterName;
    std::string m_Country;
    int m_CurrentFishSkin = 1, m_CurrentFishStar = 1, m_CurrentFishlevel = 1;
    int m_CurrentWeaponSkin = 1, m_CurrentWeaponStar = 1;
    int m_Score = 0, m_CollectedGold = 0, m_Kill = 0, m_KillBoss = 0, m_MultiKill = 0;
    double m_LastTimeKill = -100;
    int m_HighestRank = 0;
    bool m_IsPlayer = false;
    bool m_IsEnemyCanAttackPlayer = false;

    void OnKillSuccess(int baseIncreaseScore, double timeDelayBetweenKill, bool isBoss);
    void OnGetScore(int value) { m_Score += value; }
    void OnCollectGold(int value) { m_CollectedGold += value; }
    void OnResetMultiKill() {
        m_MultiKill = 0;
        m_LastTimeKill = -100;
    }
};

} // namespace game
