#pragma once
#include "game/screens/SettingSwitches.h"
#include "game/screens/UICanvas.h"

namespace engine {
class Button;
}

namespace game {

/// The settings popup over the main menu: music, sound and vibration switches, and a close button.
class UICSetting : public UICanvas {
public:
    engine::Button* m_HomeButton = nullptr;
    SettingSwitches m_Switches;

    static void Build(engine::GameObject& root);

    void Setup() override;
    /// The back key closes the popup, as its close button does.
    void BackKey() override;
    void OnClickHome();
    void LoadSetting() { m_Switches.LoadSetting(); }

protected:
    void Init() override;
};

} // namespace game
