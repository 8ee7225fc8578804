/*
 * Gives screens their shared life cycle: Setup registers the screen and its back action with
 * UI_Game, Open shows it, and Close undoes both and may destroy it.
 */
#include "game/screens/UICanvas.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"
#include "engine/ui/ClipPlayer.h"
#include "engine/ui/RectTransform.h"
#include "game/ads/AdsManager.h"
#include "game/screens/UI_Game.h"
#include "game/util/Singleton.h"

namespace game {

void UICanvas::Init() {
    m_RectTransform = gameObject().GetComponent<engine::RectTransform>();
    m_Animator = gameObject().GetComponent<engine::ClipPlayer>();
    manager = &Singleton<UI_Game>::Instance();
}

void UICanvas::Setup() {
    // Setup may come before the first activation, when Init has not yet stored the manager, so the
    // singleton stands in.
    UI_Game& ui = manager ? *manager : Singleton<UI_Game>::Instance();
    ui.AddBackUI(*this);
    ui.PushBackAction(*this, [this] { BackKey(); });
}

void UICanvas::BackKey() {}

void UICanvas::Open() { gameObject().SetActive(true); }

void UICanvas::Close() {
    UI_Game& ui = manager ? *manager : Singleton<UI_Game>::Instance();
    ui.RemoveBackUI(*this);
    gameObject().SetActive(false);
    if (IsDestroyOnClose) engine::Destroy(&gameObject());
}

bool UICanvas::IsActive() const { return gameObject().activeInHierarchy(); }

void UICanvas::ShowRewardVideoWhileOpen(const std::string& placement, std::function<void()> watched) {
    if (!SDK::AdsManager::Exists()) return; // a run without the service layer shows no video
    SDK::AdsManager::Instance().ShowRewardVideo(
        placement,
        [self = engine::Ref<UICanvas>(this), watched = std::move(watched)] {
            // The reward arrives later, so two cases are checked: the Ref is empty if the screen
            // was destroyed, and IsOpenedUI is false if it was merely closed.
            if (const UICanvas* screen = self.Get(); screen && screen->manager->IsOpenedUI(screen->m_ID)) watched();
        },
        nullptr);
}

} // namespace game
