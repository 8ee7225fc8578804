#pragma once
#include <vector>

#include "engine/core/Resources.h"
#include "game/screens/UICanvas.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
} // namespace engine

namespace game {

class UIFish;
class UIProgress;

/// The hub between matches: Play, the settings, the current map with its skull progress, and an
/// aquarium where every fish the player owns swims. The very first opening in a profile's life presses
/// Play by itself. Buttons to screens that do not exist yet stay hidden.
class UICMainMenu : public UICanvas {
public:
    const engine::Template* m_FishTemplate = nullptr;
    engine::RectTransform* m_FishZone = nullptr;
    std::vector<engine::GameObject*> m_MapList;
    UIProgress* m_UIMapProgress = nullptr;
    std::vector<UIFish*> m_UIFishs;
    engine::RectTransform* m_GoldBarPos = nullptr;
    engine::Button* m_PlayButton = nullptr;
    engine::Button* m_SettingButton = nullptr;
    /// Fish, weapon, chest, shop and daily quest: built, hidden until their screens exist.
    std::vector<engine::Button*> m_LaterButtons;

    static void Build(engine::GameObject& root);

    void Setup() override;
    void Open() override;
    void Close() override;
    void UpdateMapProgress();
    void SpawnAllUIFish();
    void DespawnAllUIFish();

    void OnClickButtonPlay();
    void OnClickButtonSetting();
    void OnClickButtonShopFish();
    void OnClickButtonShopWeapon();
    void OnClickButtonChest();
    void OnClickButtonShop();
    void OnClickButtonDailyQuest();

protected:
    void Init() override;
    void OnEnable() override { UpdateMapProgress(); }
};

} // namespace game
