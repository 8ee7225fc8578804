/*
 * Shows the profile's gold count in a pill, rewriting the text whenever the bar is enabled or
 * "UpdateResource" is triggered.
 */
#include "game/menus/UIGoldBar.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/menus/CounterPill.h"
#include "game/profile/PlayerData.h"
#include "game/util/EventBus.h"

namespace game {

// The label is handed over after the component is added, which is why UpdateGoldBar tests it for
// null.
UIGoldBar& UIGoldBar::Build(engine::RectTransform& node) {
    engine::Text& amount = BuildCounterPill(node, "Icon_Gold");
    auto& bar = node.gameObject().AddComponent<UIGoldBar>();
    bar.m_TextAmount = &amount;
    return bar;
}

void UIGoldBar::Awake() {
    EventManager::StartListening("UpdateResource", [self = engine::Ref<UIGoldBar>(this)] {
        if (UIGoldBar* bar = self.Get()) bar->UpdateGoldBar();
    });
}

void UIGoldBar::UpdateGoldBar() {
    const PlayerData* profile = PlayerData::Instance();
    if (m_TextAmount) m_TextAmount->text = std::to_string(profile ? profile->GetGold() : 0);
}

} // namespace game
