/*
 * Shows the profile's gem count in a pill, rewriting the text whenever the bar is enabled or
 * "UpdateResource" is triggered.
 */
#include "game/menus/UIGemBar.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/menus/CounterPill.h"
#include "game/profile/PlayerData.h"
#include "game/util/EventBus.h"

namespace game {

UIGemBar& UIGemBar::Build(engine::RectTransform& node) {
    engine::Text& amount = BuildCounterPill(node, "Icon_Gem");
    auto& bar = node.gameObject().AddComponent<UIGemBar>();
    bar.m_TextAmount = &amount;
    return bar;
}

void UIGemBar::Awake() {
    // The listener holds a Ref and tests it, so an event after the bar is gone does nothing.
    EventManager::StartListening("UpdateResource", [self = engine::Ref<UIGemBar>(this)] {
        if (UIGemBar* bar = self.Get()) bar->UpdateGemBar();
    });
}

void UIGemBar::UpdateGemBar() {
    const PlayerData* profile = PlayerData::Instance();
    if (m_TextAmount) m_TextAmount->text = std::to_string(profile ? profile->GetGem() : 0);
}

} // namespace game
