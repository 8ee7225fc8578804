/*
 * Shows a loading bar driven by time alone, not by any real loading work. BuildPage puts the
 * component on the bar's node and gives it the fill image; OnEnable empties the bar and Update
 * fills it.
 */
#include "game/menus/PopupLoading.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiNode.h"
#include "game/screens/UICanvas.h"
#include "game/screens/UiStyle.h"

namespace game {

void PopupLoading::BuildPage(engine::GameObject& root) {
    engine::RectTransform& screen = root.AddComponent<engine::RectTransform>();
    screen.SetStretched();
    root.AddComponent<UICanvas>();
    screen.gameObject().AddComponent<engine::Image>("", ui::kOutline);
    ui::AddLabel(engine::CreateNode(screen, "Title", {0.5f, 0.5f}, {0, -120}, {1200, 200}), "FINBLADE", 160,
                 engine::TextAlign::Center, ui::kPrimary);
    engine::RectTransform& bar = engine::CreateNode(screen, "Bar", {0.5f, 0.5f}, {0, 120}, {900, 56});
    auto& loading = bar.gameObject().AddComponent<PopupLoading>();
    loading.m_LoadingImage = &ui::AddBar(bar, ui::kPrimary);
}

void PopupLoading::OnEnable() {
    // Starting from zero here lets the same page be shown again.
    m_CurrenProgress = 0.0f;
    if (m_LoadingImage) m_LoadingImage->fillAmount = 0.0f;
}

void PopupLoading::Update() {
    if (m_CurrenProgress >= 1.0f) return;
    // Unscaled time keeps the bar moving when the game's time scale is zero.
    m_CurrenProgress += static_cast<float>(engine::Time::unscaledDeltaTime);
    // The last step may pass 1, for example to 1.01, so the shown amount is capped.
    if (m_LoadingImage) m_LoadingImage->fillAmount = std::min(m_CurrenProgress, 1.0f);
}

} // namespace game
