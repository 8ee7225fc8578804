/*
 * Holds game time at 0 between Open and Close. Resume and the back key just ask the manager to
 * close the screen, while Home calls GameManager first. Build has to run before Init, which wires
 * the buttons it stored.
 */
#include "game/screens/UICPause.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiNode.h"
#include "game/match/GameManager.h"
#include "game/screens/UI_Game.h"
#include "game/screens/UiStyle.h"
#include "game/util/Singleton.h"

namespace game {

void UICPause::Build(engine::GameObject& root) {
    engine::RectTransform& screen = root.AddComponent<engine::RectTransform>();
    screen.SetStretched();
    auto& pause = root.AddComponent<UICPause>();
    engine::RectTransform& panel = ui::AddPopup(screen, {0, 0}, {860, 860});
    ui::AddTitle(panel, "PAUSED", 760, 92);
    pause.m_Switches.Build(panel, 180);
    pause.m_ResumeButton = &ui::AddButton(engine::CreateNode(panel, "ButtonResume", {0.5f, 1}, {110, -60}, {440, 150}),
                                          ui::kPrimary, "RESUME", 68);
    pause.m_HomeButton = &ui::AddIconButton(engine::CreateNode(panel, "ButtonHome", {0.5f, 1}, {-250, -60}, {200, 150}),
                                            ui::kSecondary, "Icon_Home", {50, 26, 50, 40});
}

void UICPause::Init() {
    UICanvas::Init();
    m_HomeButton->onClick = [this] { OnClickHome(); };
    m_ResumeButton->onClick = [this] { OnClickResume(); };
}

void UICPause::Setup() {
    UICanvas::Setup();
    LoadSetting();
}

void UICPause::Open() {
    UICanvas::Open();
    // The scale is global, so it stops everything that runs on scaled time, not just the match
    // behind this screen.
    engine::Time::timeScale = 0.0;
}

void UICPause::Close() {
    // Set before the base step, which may destroy the screen. The scale becomes 1 whatever it was
    // before Open.
    engine::Time::timeScale = 1.0;
    UICanvas::Close();
}

void UICPause::BackKey() { OnClickResume(); }

void UICPause::OnClickHome() {
    // Called before the close, so time is still stopped when BackHome starts.
    Singleton<GameManager>::Instance().BackHome();
    manager->CloseUI(m_ID);
}

void UICPause::OnClickResume() { manager->CloseUI(m_ID); }

} // namespace game
