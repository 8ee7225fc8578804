#include "app/FirstScene.h"

#include <cmath>
#include <spdlog/spdlog.h>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiNode.h"
#include "game/ads/AppOpenAdsManager.h"
#include "game/screens/UiStyle.h"

namespace game::SDK {

FirstScene& FirstScene::Build(engine::GameObject& root, std::string nextScene) {
    engine::RectTransform& screen = engine::CreateNode(root.transform, "Canvas");
    screen.gameObject().AddComponent<engine::Canvas>().sortOrder = kSortOrder;
    screen.gameObject().AddComponent<engine::Image>("", ui::kOutline);
    engine::RectTransform& title = engine::CreateNode(screen, "Title", {0.5f, 0.42f}, {0, 0}, {1400, 220});
    ui::AddLabel(title, "FINBLADE", 180, engine::TextAlign::Center, ui::kPrimary);
    engine::RectTransform& bar = engine::CreateNode(screen, "Bar", {0.5f, 0.72f}, {0, 0}, {1000, 56});
    auto& self = root.AddComponent<FirstScene>();
    self.m_NextScene = std::move(nextScene);
    self.m_SliderBar = &ui::AddBar(bar, ui::kPrimary);
    engine::RectTransform& text = engine::CreateNode(screen, "Progress", {0.5f, 0.8f}, {0, 0}, {400, 80});
    self.m_TextProgress = &ui::AddLabel(text, "", 56, engine::TextAlign::Center, ui::kSoftText);
    self.UpdateSlider();
    return self;
}

void FirstScene::Awake() { engine::SceneManager::Current().DontDestroyOnLoad(gameObject()); }

void FirstScene::Start() {
    m_SceneListener = engine::SceneManager::Current().AddActiveSceneChanged(
        [this](engine::Scene& scene) { SceneManager_activeSceneChanged(scene); });
    StartRoutine(OnLoadingNextScene(m_NextScene));
}

void FirstScene::OnDestroy() {
    if (engine::SceneManager::HasCurrent()) engine::SceneManager::Current().RemoveActiveSceneChanged(m_SceneListener);
}

engine::Routine FirstScene::OnLoadingNextScene(std::string sceneName) {
    // A wait of no time still costs a frame, and a start without the intro should cost none.
    if (m_StartDelay > 0) co_await engine::WaitSeconds{m_StartDelay};
    m_AsyncLoad = engine::SceneManager::Current().LoadSceneAsync(sceneName);
    m_AsyncLoad->allowSceneActivation = false;
    co_await engine::EndOfFrame{};
    while (m_AsyncLoad->progress < 0.9f && !m_AsyncLoad->isDone) co_await engine::EndOfFrame{};
    m_Progress = 0.0f;
    UpdateSlider();
    if (m_BarSeconds > 0) {
        engine::TweenManager::Current().Play(
            engine::Motion::Float([this] { return m_Progress; },
                                  [this](float value) {
                                      m_Progress = value;
                                      UpdateSlider();
                                  },
                                  1.0f),
            m_BarSeconds,
            {.target = this, .alive = [self = engine::Ref<FirstScene>(this)] { return self.Get() != nullptr; }});
        co_await engine::WaitSeconds{m_BarSeconds};
    }
    // The tween has passed its end by now; the bar shows the whole of it whatever the frame times were.
    m_Progress = 1.0f;
    UpdateSlider();
    if (AppOpenAdsManager::Exists()) AppOpenAdsManager::Instance().m_IsDoneShowAdsFirstTime = true;
    m_AsyncLoad->allowSceneActivation = true;
}

void FirstScene::UpdateSlider() {
    if (m_SliderBar) m_SliderBar->fillAmount = m_Progress;
    if (m_TextProgress) m_TextProgress->text = std::to_string(static_cast<int>(std::floor(m_Progress * 100.0f))) + "%";
}

void FirstScene::SceneManager_activeSceneChanged(engine::Scene& /*scene*/) {
    spdlog::info("Change Scene Success");
    StartRoutine(HideAfterFirstFrame());
}

engine::Routine FirstScene::HideAfterFirstFrame() {
    // The main scene's first frame is drawn under the full bar, so the textures it needs are made there
    // and the menu appears whole; its input is blocked by this screen meanwhile.
    co_await engine::EndOfFrame{};
    gameObject().SetActive(false);
}

} // namespace game::SDK
