/*
 * Builds and runs the settings popup. Build places the panel, the switches and the close button,
 * Init connects that button, and Setup loads the settings each time it runs. The button and the
 * back key share one way out, OnClickHome.
 */
#include "game/menus/UICSetting.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiNode.h"
#include "game/screens/UI_Game.h"
#include "game/screens/UiStyle.h"

namespace game {

void UICSetting::Build(engine::GameObject& root) {
    engine::RectTransform& screen = root.AddComponent<engine::RectTransform>();
    screen.SetStretched();
    auto& setting = root.AddComponent<UICSetting>();
    engine::RectTransform& panel = ui::AddPopup(screen, {0, 0}, {860, 700});
    ui::AddTitle(panel, "SETTINGS", 700, 92);
    setting.m_Switches.Build(panel, 190);
    // Close, at the top right as every dismissable popup has it.
    setting.m_HomeButton = &ui::AddIconButton(engine::CreateNode(panel, "ButtonClose", {1, 0}, {30, -30}, {130, 130}),
                                              ui::kNegative, "Icon_Close", {30, 24, 30, 36});
}

void UICSetting::Init() {
    UICanvas::Init();
    // Needs the pointer that Build stored in m_HomeButton.
    m_HomeButton->onClick = [this] { OnClickHome(); };
}

void UICSetting::Setup() {
    UICanvas::Setup();
    LoadSetting();
}

// Goes through the button's handler, so anything added to closing applies to both.
void UICSetting::BackKey() { OnClickHome(); }

void UICSetting::OnClickHome() { manager->CloseUI(m_ID); }

} // namespace game
