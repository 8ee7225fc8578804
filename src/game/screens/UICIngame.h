#pragma once
#include <string>
#include <vector>

#include "engine/core/RequiredNames.h"
#include "engine/core/Resources.h"
#include "game/screens/UICanvas.h"

namespace engine {
class Button;
class ClipPlayer;
class GameObject;
class Image;
class Joystick;
class RectTransform;
class Slider;
class Text;
class Transform;
} // namespace engine

namespace game {

class ButtonDash;
class ButtonSkill;
class Character;
class UIRank;

/// The in-match HUD: the joystick, the pause, skill and dash buttons, the time, mana and growth, the
/// hearts, the five best scores, the kill count, the combo banner, the gold counter with its flying coins
/// and the bounty strip. It keeps no match state: the match pushes values in, and every frame it reads
/// the player's mana and growth.
class UICIngame : public UICanvas {
public:
    engine::Joystick* m_Joystick = nullptr;
    engine::GameObject* m_InputControll = nullptr;
    engine::Image* BooterFill = nullptr;
    engine::Text* m_ManaText = nullptr;
    engine::Image* m_SushiSizeProgress = nullptr;
    engine::Text* m_TextSushiProgress = nullptr;
    std::vector<engine::GameObject*> m_Heart;
    std::vector<UIRank*> m_UIRanks;
    engine::Text* m_KillNumberTxt = nullptr;
    engine::Text* m_TimeText = nullptr;
    std::vector<std::string> m_ComboImages;
    engine::Image* m_ImagesTextCombo = nullptr;
    engine::Text* m_TextCombo = nullptr; ///< the words on the banner
    engine::ClipPlayer* m_AnimationTextCombo = nullptr;
    engine::Button* m_PauseButton = nullptr;
    engine::Button* m_DashButton = nullptr;
    ButtonDash* m_ButtonDash = nullptr;
    engine::Button* m_SkillButton = nullptr;
    ButtonSkill* m_ButtonSkill = nullptr;
    const engine::Template* m_CoinTemplate = nullptr;
    engine::RectTransform* m_TargetGold = nullptr;
    engine::Text* m_GoldText = nullptr;
    engine::GameObject* m_BountyGroup = nullptr;
    engine::Slider* m_UIBountyProgress = nullptr;
    engine::Text* m_TextCollectProgress = nullptr;
    engine::Image* m_ImageRequireItem = nullptr;
    /// The first match's hint of the controls: a label by the stick, the dash and the skill button.
    engine::GameObject* m_ControlsHint = nullptr;
    engine::GameObject* m_HintSkill = nullptr;
    std::vector<std::pair<engine::Text*, const engine::TextKey*>> m_HintTexts;

    static const engine::TemplateName kCoinTemplate; ///< the coin that flies to the counter
    static const engine::TextKey kHintSteer, kHintDash, kHintSkill;

    /// Builds the screen (the template "UI/UICIngame").
    static void Build(engine::GameObject& root);
    /// The HUD if it has been created, else nullptr (never creates it).
    static UICIngame* Find();

    /// The match's player character, or nullptr.
    Character* m_Chateacter() const;

    void Open() override;
    /// The back key pauses the match, as the pause button does.
    void BackKey() override;

    /// "m:ss" of the remaining time, a negative time as 0 (90 → "1:30", 59.5 → "0:59").
    static std::string TimeText(float seconds);
    void DisPlayTime(float timeToDisplay);
    void UpdateRank(int index, const std::string& name, int score);
    /// Heart icon i shows exactly when i ≤ heart − 2: 3 shows two, 2 one, 1 none. A match started with 4
    /// (a rebirth skill's extra life) has a third place for a heart, the others two.
    void UpdateHeart(int heart);
    void UpdateKillNumberUI(int num);
    /// Which banner a combo of `comboKill` shows: 2 kills the first, beyond the last banner the last.
    static int ComboSpriteIndex(int comboKill, int bannerCount);
    void ShowComboText(int comboKill);
    /// A coin flies from the picked-up gold to the counter, which shows `Value` when it lands.
    void EffecCollectGold(engine::Transform& goldTrans, int Value);
    void ActiveInPutMove(bool active);
    /// Shows the bounty strip for a quest asking for `itemSprite`, or hides it once collected ≥ target
    /// (or with no quest: a target of 0).
    void SetBountyProgress(const std::string& itemSprite, int collected, int target);
    void UpdateBountyQuestStatus();
    void OnClickPause();
    /// Shows the hint of the controls if this profile has never seen it, and stores that it has.
    void ShowControlsHint();

protected:
    void Init() override;
    void Update() override;

private:
    int m_HeartPlaces = 0; ///< the most hearts beyond the current life seen since the HUD opened
};

} // namespace game
