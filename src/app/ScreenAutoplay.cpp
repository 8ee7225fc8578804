#include "app/ScreenAutoplay.h"

#include <SDL2/SDL.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/ads/AdsManager.h"
#include "game/ads/demo/DemoAdService.h"
#include "game/menus/UICMainMenu.h"
#include "game/screens/UICEndGame.h"
#include "game/screens/UICRevive.h"
#include "game/screens/UI_Game.h"
#include "game/util/Singleton.h"

namespace game {

namespace {
engine::Button* Usable(engine::Button* button) {
    return button && button->gameObject().activeInHierarchy() && button->IsInteractable() ? button : nullptr;
}
} // namespace

engine::Button* ScreenAutoplay::Choose() const {
    if (!Singleton<UI_Game>::Exists()) return nullptr;
    UI_Game* ui = &Singleton<UI_Game>::Instance();
    // An ad on screen is watched or closed by its card; nothing under it is pressed meanwhile.
    if (SDK::DemoAdService::Exists() && SDK::DemoAdService::Instance().card().IsPresenting()) return nullptr;
    // The topmost screen that asks for a decision decides; a rewarded video is watched whenever one is ready.
    const bool video = SDK::AdsManager::Exists() && SDK::AdsManager::Instance().IsRewardVideoLoaded();
    if (ui->IsOpenedUI(UIID::UICEndGame)) {
        auto* end = ui->GetUI<UICEndGame>(UIID::UICEndGame);
        return Usable(video ? end->m_ButtonWatchClaim : end->m_ButtonClaim);
    }
    if (ui->IsOpenedUI(UIID::UICRevive)) {
        auto* revive = ui->GetUI<UICRevive>(UIID::UICRevive);
        return Usable(video ? revive->m_ReviveButton : revive->m_LoseitButton);
    }
    if (ui->IsOpenedUI(UIID::UICMainMenu)) return Usable(ui->GetUI<UICMainMenu>(UIID::UICMainMenu)->m_PlayButton);
    return nullptr;
}

void ScreenAutoplay::Send(bool down, glm::vec2 picturePoint) {
    if (!engine::Input::HasCurrent()) return;
    engine::Input& input = engine::Input::Current();
    const glm::vec2 at = input.PictureToWindow(picturePoint);
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = static_cast<int>(std::lround(at.x));
    e.button.y = static_cast<int>(std::lround(at.y));
    input.HandleEvent(e);
}

void ScreenAutoplay::Update() {
    if (m_Pressed) { // the tap of last frame lifts where it went down
        Send(false, *m_Pressed);
        m_Pressed.reset();
        return;
    }
    engine::Button* button = Choose();
    if (button != m_Seen.Get()) {
        m_Seen = button;
        m_Looked = 0.0;
    }
    // Frame time, not the wall clock: a headless run with a seed taps in the same frames every time.
    m_Looked += engine::Time::unscaledDeltaTime;
    if (!button || m_Looked < kLookSeconds) return;
    for (engine::Canvas* canvas : engine::Canvas::Enabled()) canvas->Layout(); // where the button is now
    const engine::ScreenRect r = button->rectTransform().ScreenRectangle();
    m_Pressed = glm::vec2(r.x + r.w / 2, r.y + r.h / 2);
    Send(true, *m_Pressed);
    m_Seen = nullptr;
}

} // namespace game
