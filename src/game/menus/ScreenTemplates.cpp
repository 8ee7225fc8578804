/*
 * Registers under a name the function that builds each screen or small UI object, so other code
 * can ask for it by that name. Screens with a builder come from a table, and the remaining ids
 * fall back to an empty full-screen page. The coin, flyer and fish have names of their own outside
 * the UIID list.
 */
#include "game/menus/ScreenTemplates.h"

#include <functional>
#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/RequiredNames.h"
#include "engine/core/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/menus/PopupLoading.h"
#include "game/menus/UICMainMenu.h"
#include "game/menus/UICSetting.h"
#include "game/menus/UIFish.h"
#include "game/screens/UICEndGame.h"
#include "game/screens/UICIngame.h"
#include "game/screens/UICLoadingMatch.h"
#include "game/screens/UICPause.h"
#include "game/screens/UICRevive.h"
#include "game/screens/UICanvas.h"
#include "game/screens/UIFlyer.h"
#include "game/screens/UIID.h"

namespace game {

namespace {
// A screen with nothing on it yet: a full-screen node and the base screen.
void BuildEmpty(engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>().SetStretched();
    root.AddComponent<UICanvas>();
}

// A full-screen layer that swallows every press.
void BuildBlockRaycast(engine::GameObject& root) {
    BuildEmpty(root);
    // Fully transparent, but unlike the coin's image it keeps its raycastTarget setting, since
    // catching presses is its purpose.
    root.AddComponent<engine::Image>("", glm::vec4(0.0f));
}

const engine::SpriteName kCoinSprite{"Icon_Gold"};

void BuildCoin(engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>().sizeDelta = {64.0f, 64.0f};
    // Lets presses pass through a coin to whatever lies below it.
    root.AddComponent<engine::Image>(kCoinSprite).raycastTarget = false;
}
} // namespace

void RegisterScreenTemplates() {
    const std::map<UIID, std::function<void(engine::GameObject&)>> builders{
        {UIID::UICBlockRaycast, BuildBlockRaycast},
        {UIID::UICMainMenu, UICMainMenu::Build},
        {UIID::UICIngame, UICIngame::Build},
        {UIID::UICEndGame, UICEndGame::Build},
        {UIID::UICLoading, PopupLoading::BuildPage},
        {UIID::UICPause, UICPause::Build},
        {UIID::UICRevive, UICRevive::Build},
        {UIID::UICSetting, UICSetting::Build},
        {UIID::UICLoadingMatch, UICLoadingMatch::Build},
    };
    // Walks the ids by number, so the UIID values must run from 0 to kUIIDCount - 1 without gaps.
    for (int i = 0; i < kUIIDCount; ++i) {
        const auto id = static_cast<UIID>(i);
        const auto it = builders.find(id);
        // An id missing from the table still gets a template: UICShop, which the main menu opens,
        // becomes an empty page.
        engine::Resources::Register(TemplateName(id), it != builders.end() ? it->second : BuildEmpty);
    }
    engine::Resources::Register(UICIngame::kCoinTemplate, BuildCoin);
    engine::Resources::Register(UIFlyer::kTemplate, UIFlyer::Build);
    engine::Resources::Register(UIFish::kTemplate, UIFish::Build);
}

} // namespace game
