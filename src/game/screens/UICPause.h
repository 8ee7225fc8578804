#pragma once
#include "game/screens/SettingSwitches.h"
#include "game/screens/UICanvas.h"

namespace engine {
class Button;
}

namespace game {

/// The pause screen over the HUD: Home (leaves the match), Resume, and the music, sound and vibration
/// switches. The match stands still while it is open (game time stops), so a pause is a real pause.
class UICPause : public UICanvas {
public:
    engine::Button* m_HomeButton = nullptr;
    engine::Button* m_ResumeButton = nullptr;
    SettingSwitches m_Switches;

    static void Build(engine::GameObject& root);

    void Setup() override;
    void Open() override;
    void Close() override;
    /// The back key resumes, as Resume does.
    void BackKey() override;
    void OnClickHome();
    void OnClickResume();
    void LoadSetting() { m_Switches.LoadSetting(); }

protected:
    void Init() override;
};

} // namespace game
