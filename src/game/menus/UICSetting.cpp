#include "game/menus/UICSetting.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiNode.h"
#include "game/screens/PopIn.h"
#include "game/screens/UI_Game.h"
#include "game/screens/UiStyle.h"

namespace game {

void UICSetting::Build(engine::GameObject& root) {
    engine::RectTransform& screen = root.AddComponent<engine::RectTransform>();
    screen.SetStretched();
    auto& setting = root.AddComponent<UICSetting>();
    ui::AddDim(screen);
    engine::RectTransform& panel = engine::CreateNode(screen, "Panel", {0.5f, 0.5f}, {0, 0}, {860, 700});
    panel.gameObject().AddComponent<PopIn>();
    ui::AddPanel(panel, 60);
    ui::AddLabel(engine::CreateNode(panel, "Title", {0.5f, 0}, {0, 40}, {700, 110}), "SETTINGS", 92);
    setting.m_Switches.Build(panel, 190);
    // Close, at the top right as every dismissable popup has it.
    engine::RectTransform& close = engine::CreateNode(panel, "ButtonClose", {1, 0}, {30, -30}, {130, 130});
    close.pivot = {1, 0};
    setting.m_HomeButton = &ui::AddButton(close, ui::kNegative);
    auto& icon =
        engine::CreateStretched(close, "Icon", {30, 24, 30, 36}).gameObject().AddComponent<engine::Image>("Icon_Close");
    icon.preserveAspect = true;
    icon.raycastTarget = false;
}

void UICSetting::Init() {
    UICanvas::Init();
    m_HomeButton->onClick = [this] { OnClickHome(); };
}

void UICSetting::Setup() {
    UICanvas::Setup();
    LoadSetting();
}

void UICSetting::BackKey() { OnClickHome(); }

void UICSetting::OnClickHome() { manager->CloseUI(m_ID); }

} // namespace game
