/*
 * Keeps a counter's text equal to the profile's amount of its resource kind; the gold and gem
 * builders differ only in icon and class.
 */
#include "game/menus/UIResourceBar.h"

#include "engine/core/Ref.h"
#include "engine/core/RequiredNames.h"
#include "engine/ui/Text.h"
#include "game/profile/PlayerData.h"
#include "game/util/EventBus.h"

namespace game {

namespace {
const engine::SpriteName kGoldIcon{"Icon_Gold"};
const engine::SpriteName kGemIcon{"Icon_Gem"};
} // namespace

void UIResourceBar::Awake() {
    // The Ref is tested on each event, since the listener may outlive the bar.
    EventManager::StartListening("UpdateResource", [self = engine::Ref<UIResourceBar>(this)] {
        if (UIResourceBar* bar = self.Get()) bar->UpdateAmount();
    });
}

void UIResourceBar::UpdateAmount() {
    // Before a profile exists the counter reads 0.
    const int amount = PlayerData::Exists() ? PlayerData::Instance().GetResourceAmount(m_Type) : 0;
    if (m_TextAmount) m_TextAmount->text = std::to_string(amount);
}

UIGoldBar& UIGoldBar::Build(engine::RectTransform& node) { return UIResourceBar::Build<UIGoldBar>(node, kGoldIcon); }

UIGemBar& UIGemBar::Build(engine::RectTransform& node) { return UIResourceBar::Build<UIGemBar>(node, kGemIcon); }

} // namespace game
