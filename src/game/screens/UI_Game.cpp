#include "game/screens/UI_Game.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiNode.h"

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

void UI_Game::AddBackUI(UICanvas& canvas) { m_Changes.push_back({engine::Ref<UICanvas>(&canvas), true}); }

void UI_Game::RemoveBackUI(UICanvas& canvas) { m_Changes.push_back({engine::Ref<UICanvas>(&canvas), false}); }

void UI_Game::ClearBackKey() {
    for (const auto& entry : backCanvas)
        if (UICanvas* screen = entry.Get()) RemoveBackUI(*screen);
}

void UI_Game::ApplyStackChanges() {
    if (m_Changes.empty()) return;
    const std::vector<Change> changes = std::move(m_Changes);
    m_Changes.clear();
    for (const Change& change : changes) {
        UICanvas* screen = change.screen.Get();
        // A screen destroyed meanwhile is gone from the stack whatever was asked.
        std::erase_if(backCanvas, [&](const engine::Ref<UICanvas>& entry) { return !entry || entry.Get() == screen; });
        if (screen && change.onTop) backCanvas.emplace_back(screen);
    }
    // The actions of screens that left the stack go with them.
    std::erase_if(BackActionEvents, [&](const auto& action) {
        return std::none_of(backCanvas.begin(), backCanvas.end(), [&](const engine::Ref<UICanvas>& entry) {
            return entry->gameObject().GetInstanceID() == action.first;
        });
    });
    if (!CanvasParentTF) return;
    // Drawing and pointers follow the canvas's children: the open screens in stack order, then what is not
    // a screen, over them all.
    for (const auto& entry : backCanvas) entry->transform().SetAsLastSibling();
    const std::vector<engine::Transform*> children = CanvasParentTF->children();
    for (engine::Transform* child : children)
        if (!child->gameObject().GetComponent<UICanvas>()) child->SetAsLastSibling();
}

void UI_Game::HandleBackKey() {
    UICanvas* top = BackTopUI();
    if (!top) return;
    const auto it = BackActionEvents.find(top->gameObject().GetInstanceID());
    if (it != BackActionEvents.end() && it->second) it->second();
}

void UI_Game::LateUpdate() {
    // What the frame asked for so far decides where the back key goes; what the back key asks for is
    // drawn in this very frame.
    ApplyStackChanges();
    // One press, one action: a held key does not repeat it every frame.
    if (engine::Input::GetBackKeyDown()) HandleBackKey();
    ApplyStackChanges();
}

} // namespace game
