#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
struct AsyncOperation;
class Image;
class Scene;
class Text;
} // namespace engine

namespace game::SDK {

/// The loading screen of the start-up scene: after a short wait it loads the main scene in the background,
/// holds it back once loaded, plays the progress bar, ends the first-load app-open advertisement's chance
/// and lets the main scene replace the start-up scene. The bar always runs its whole time, however fast
/// the load was.
class FirstScene : public engine::Component {
public:
    static constexpr double kStartDelay = 1.0; ///< seconds before the load starts
    static constexpr double kBarSeconds = 4.0; ///< the progress bar's run
    /// Above every screen, below the advertisements (the first-load app-open ad shows over it).
    static constexpr int kSortOrder = 900;

    std::string m_NextScene;
    std::shared_ptr<engine::AsyncOperation> m_AsyncLoad;
    engine::Image* m_SliderBar = nullptr;   ///< fill amount shows the progress
    engine::Text* m_TextProgress = nullptr; ///< whole percent, "0%" to "100%"
    float m_Progress = 0.0f;
    /// Both waits; the command line's --skip-intro sets them to 0 (tests, autoplay).
    double m_StartDelay = kStartDelay;
    double m_BarSeconds = kBarSeconds;

    /// Builds the loading screen under `root` and the FirstScene on it.
    static FirstScene& Build(engine::GameObject& root, std::string nextScene);

    engine::Routine OnLoadingNextScene(std::string sceneName);
    void UpdateSlider();
    void SceneManager_activeSceneChanged(engine::Scene& scene);
    engine::Routine HideAfterFirstFrame();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    std::uint64_t m_SceneListener = 0;
};

} // namespace game::SDK
