#include "game/screens/UI_Game.h"

#include <spdlog/spdlog.h>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiNode.h"
#include "game/characters/Character.h"
#include "game/match/MatchData.h"
#include "game/screens/UICEndGame.h"
#include "game/util/Singleton.h"

namespace game {

void UI_Game::Awake() {
    auto& scenes = engine::SceneManager::Current();
    // The screens outlive a change of scene with the manager.
    transform().SetParent(nullptr);
    scenes.DontDestroyOnLoad(gameObject());
    if (!engine::EventSystem::Current()) gameObject().AddComponent<engine::EventSystem>();
    if (!CanvasParentTF) {
        engine::RectTransform& root = engine::CreateNode(transform(), "Canvas");
        root.gameObject().AddComponent<engine::Canvas>();
        CanvasParentTF = &root.transform();
    }
}

UICanvas* UI_Game::Live(UIID id) const {
    const auto it = m_UICanvas.find(id);
    return it == m_UICanvas.end() ? nullptr : it->second.Get();
}

UICanvas* UI_Game::GetUI(UIID id) {
    if (UICanvas* screen = Live(id)) return screen;
    const engine::Template* tmpl = engine::Resources::Load(TemplateName(id));
    if (!tmpl) {
        spdlog::error("No screen template {}", TemplateName(id));
        return nullptr;
    }
    // Built inactive, as Instantiate does, but left closed unless its template says otherwise: only Open
    // shows a screen.
    engine::GameObject& go = engine::SceneManager::Current().CreateGameObject(tmpl->name, CanvasParentTF);
    go.SetActive(false);
    tmpl->build(go);
    UICanvas* screen = go.GetComponent<UICanvas>();
    if (!screen) {
        spdlog::error("Screen template {} makes no screen", tmpl->name);
        engine::Destroy(&go);
        return nullptr;
    }
    screen->m_ID = id;
    m_UICanvas[id] = screen;
    if (screen->m_IsActiveWhenCreated) go.SetActive(true);
    return screen;
}

UICanvas* UI_Game::OpenUI(UIID id) {
    UICanvas* screen = GetUI(id);
    if (!screen) return nullptr;
    screen->Setup();
    screen->Open();
    return screen;
}

bool UI_Game::IsOpenedUI(UIID id) const {
    const UICanvas* screen = Live(id);
    return screen && screen->IsActive();
}

bool UI_Game::IsOpened(UIID id) const { return Live(id) != nullptr; }

void UI_Game::CloseUI(UIID id) {
    if (UICanvas* screen = Live(id)) screen->Close();
}

UICanvas* UI_Game::BackTopUI() const {
    // Screens destroyed some other way than Close leave the stack as they go.
    for (auto it = backCanvas.rbegin(); it != backCanvas.rend(); ++it)
        if (UICanvas* screen = it->Get()) return screen;
    return nullptr;
}

void UI_Game::PushBackAction(UICanvas& canvas, std::function<void()> action) {
    BackActionEvents.try_emplace(canvas.gameObject().GetInstanceID(), std::move(action));
}

void UI_Game::AddBackUI(UICanvas& canvas) {
    for (const auto& entry : backCanvas)
        if (entry.Get() == &canvas) return;
    backCanvas.emplace_back(&canvas);
}

void UI_Game::RemoveBackUI(UICanvas& canvas) {
    std::erase_if(backCanvas, [](const engine::Ref<UICanvas>& entry) { return !entry; });
    const auto it =
        std::find_if(backCanvas.begin(), backCanvas.end(), [&](const auto& entry) { return entry.Get() == &canvas; });
    if (it != backCanvas.end()) backCanvas.erase(it);
}

void UI_Game::ClearBackKey() { backCanvas.clear(); }

void UI_Game::HandleBackKey() {
    UICanvas* top = BackTopUI();
    if (!top) return;
    const auto it = BackActionEvents.find(top->gameObject().GetInstanceID());
    if (it != BackActionEvents.end() && it->second) it->second();
}

void UI_Game::LateUpdate() {
    // One press, one action: a held key does not repeat it every frame.
    if (engine::Input::GetBackKeyDown()) HandleBackKey();
    if (!m_IsDeveloperMode) return;
    // Developer keys: C shows a won end screen, X kills the player's fish (to reach the revive screen).
    if (engine::Input::GetKeyDown(engine::Key::C)) {
        if (auto* end = OpenUI<UICEndGame>(UIID::UICEndGame)) end->Setup(true, 1, 3, 1, 1000);
    }
    if (engine::Input::GetKeyDown(SDL_SCANCODE_X)) {
        Character* player = Singleton<MatchData>::Instance().m_PlayerCharacter.Get();
        if (player && !player->m_IsDead && player->gameObject().activeInHierarchy()) player->OnHit(*player);
    }
}

} // namespace game
