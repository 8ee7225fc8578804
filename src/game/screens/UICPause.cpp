#include "game/screens/UICPause.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiNode.h"
#include "game/match/GameManager.h"
#include "game/screens/PopIn.h"
#include "game/screens/UI_Game.h"
#include "game/screens/UiStyle.h"
#include "game/util/Singleton.h"

namespace game {

void UICPause::Build(engine::GameObject& root) {
    engine::RectTransform& screen = root.AddComponent<engine::RectTransform>();
    screen.SetStretched();
    auto& pause = root.AddComponent<UICPause>();
    ui::AddDim(screen);
    engine::RectTransform& panel = engine::CreateNode(screen, "Panel", {0.5f, 0.5f}, {0, 0}, {860, 860});
    panel.gameObject().AddComponent<PopIn>();
    ui::AddPanel(panel, 60);
    ui::AddLabel(engine::CreateNode(panel, "Title", {0.5f, 0}, {0, 40}, {760, 110}), "PAUSED", 92);
    pause.m_Switches.Build(panel, 180);
    engine::RectTransform& resume = engine::CreateNode(panel, "ButtonResume", {0.5f, 1}, {110, -60}, {440, 150});
    resume.pivot = {0.5f, 1};
    pause.m_ResumeButton = &ui::AddButton(resume, ui::kPrimary, "RESUME", 68);
    engine::RectTransform& home = engine::CreateNode(panel, "ButtonHome", {0.5f, 1}, {-250, -60}, {200, 150});
    home.pivot = {0.5f, 1};
    pause.m_HomeButton = &ui::AddButton(home, ui::kSecondary);
    auto& icon =
        engine::CreateStretched(home, "Icon", {50, 26, 50, 40}).gameObject().AddComponent<engine::Image>("Icon_Home");
    icon.preserveAspect = true;
    icon.raycastTarget = false;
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
    engine::Time::timeScale = 0.0;
}

void UICPause::Close() {
    engine::Time::timeScale = 1.0;
    UICanvas::Close();
}

void UICPause::BackKey() { OnClickResume(); }

void UICPause::OnClickHome() {
    Singleton<GameManager>::Instance().BackHome();
    manager->CloseUI(m_ID);
}

void UICPause::OnClickResume() { manager->CloseUI(m_ID); }

} // namespace game
