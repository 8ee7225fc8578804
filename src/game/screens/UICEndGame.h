#pragma once
#include <array>
#include <vector>

#include "engine/tween/Tween.h"
#include "game/screens/UICanvas.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
} // namespace engine

namespace game {

class CharacterIngameData;
class UIRank;
using UIKillRank = UIRank; // the end screen's kill rows behave as the HUD's score rows

/// The end of a match: the result, the gold earned, and an arrow swinging over the multipliers that an
/// advertisement would claim. Claim pays the total into the profile and returns to the main menu.
class UICEndGame : public UICanvas {
public:
    static constexpr float kSwingSeconds = 1.0f;
    static constexpr double kBurstWaitSeconds = 2.5;
    static constexpr int kBurstIcons = 8;
    static constexpr int kClaimBuzzMs = 60; ///< the device buzzes this long at a claim

    engine::Text* m_TextHightestScore = nullptr;
    engine::Text* m_TextKill = nullptr;
    engine::Text* m_TextKillBoss = nullptr;
    engine::Text* m_TextCoinGain = nullptr;
    engine::Text* m_TextBonus = nullptr;
    engine::Text* m_TextCoinGainBonus = nullptr;
    engine::Image* m_ImageFish = nullptr;
    engine::GameObject* m_WinBanner = nullptr;
    engine::GameObject* m_LoseBanner = nullptr;
    engine::RectTransform* m_SpinArrow = nullptr;
    float m_MaxAngleSpin = 80.0f;
    engine::Button* m_ButtonWatchClaim = nullptr;
    engine::Button* m_ButtonClaim = nullptr;
    engine::Button* m_ButtonHome = nullptr;
    engine::RectTransform* m_GoldBar = nullptr;
    engine::Text* m_TextKillRank = nullptr;
    std::vector<UIKillRank*> m_UIKillRank;
    engine::GameObject* m_UIKillRankGroup = nullptr;

    int m_CoinGain = 0;
    int m_ResultCoinGain = 0;
    int m_TotalCoinGain = 0;
    int m_CoinGainBonus = 0;
    std::array<float, 7> m_SpinResult{2, 3, 4, 5, 4, 3, 2};
    /// The number of multiplier sectors, as many as the multipliers.
    static constexpr int kSpinSectors = static_cast<int>(std::tuple_size_v<decltype(m_SpinResult)>);
    float m_CurrentResult = 0.0f;
    engine::Tween m_SpinTween;
    float m_Angle = 0.0f;
    bool IsWin = false;
    /// The match as the screen was told it, for the run's report.
    int m_HighestRank = 0, m_Kill = 0, m_KillBoss = 0;

    static void Build(engine::GameObject& root);

    /// The map's win gold, or a third of it (rounded down) after a loss.
    static int ResultBonus(int winGold, bool isWin);
    /// The multiplier sector under the arrow: the whole part of `currentResult`, kept within the sectors.
    static int SpinSector(float currentResult);
    /// The angle of one sector: the arrow swings over twice the largest angle.
    float SectorAngle() const { return m_MaxAngleSpin * 2 / kSpinSectors; }

    void Setup(bool isWin, int highestRank, int kill, int killBoss, int coinGain);
    void Open() override;
    void Close() override;
    void ShowKillRank();
    void UpdateSpinArrow();
    void OnClickButtonClaim();
    void OnClickButtonClaimBonus();
    void OnWatchSuccess();
    void OnClickButtonHome();
    /// The claim's sound and buzz.
    void Claimed();
    /// After Claim and Home, once the main menu is open: an interstitial, when one may come.
    static void ShowInterstitialIfReady();
    static bool SortBuyKill(const CharacterIngameData& c1, const CharacterIngameData& c2);

protected:
    void Init() override;

private:
    engine::Routine PayBonusAndLeave();
    void BackToMenu();
};

} // namespace game
