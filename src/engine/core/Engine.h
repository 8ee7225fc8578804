#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/CurrentInstance.h"

namespace engine {

class SceneManager;
class Physics2D;
class Input;
class ScriptedInput;
class TweenManager;
class Audio;
class Renderer;
class Window;

struct EngineOptions {
    bool headless = false;       ///< no window, no audio device (sounds are only recorded); fixed frame time
    double fixedDt = 1.0 / 60.0; ///< headless frame time
    glm::ivec2 windowSize{1280, 720};
    std::string title = "Finblade";
    bool offscreenRenderer = false; ///< headless: keep an off-screen renderer (for a screenshot)
    /// In a window, the frame sleeps to keep to 60 Hz and naps in the background; where the platform paces
    /// frames itself (the browser's animation frames), it never blocks.
    bool pacesFrames = true;
};

/// The running engine: owns the world and every subsystem and runs one frame in a fixed order —
/// input, physics, Update, routines, tweens, LateUpdate, render, end-of-frame routines, flush, audio.
class Engine : public CurrentInstance<Engine> {
public:
    explicit Engine(const EngineOptions& options);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    SceneManager& scenes() { return *m_Scenes; }
    Physics2D& physics() { return *m_Physics; }
    Input& input() { return *m_Input; }
    TweenManager& tweens() { return *m_Tweens; }
    Audio& audio() { return *m_Audio; }
    Renderer* renderer() { return m_Renderer.get(); }
    Window* window() { return m_Window.get(); }
    const EngineOptions& options() const { return m_Options; }

    /// Feeds scripted input from now on (times are game seconds).
    void SetScript(std::unique_ptr<ScriptedInput> script);

    /// One frame of `dt` game seconds (capped at a third of a second) and `wallDt` real seconds.
    void Tick(double dt, double wallDt);
    /// One frame as the mode wants it: headless, the fixed step at once; in a window, real time, paced to
    /// 60 Hz when vsync does not pace (and pacesFrames), and nothing advances while the app is in the background. Going to
    /// the background and back pauses and resumes the audio and is told to every live component
    /// (OnApplicationPause), in both modes; headless frames go on, as scripted time needs them.
    void Frame();
    /// Wall seconds the last frame's work took, from its input to its flush, drawing and presenting
    /// included but not the wait that paces frames (0 for a frame skipped in the background).
    double LastWorkSeconds() const { return m_LastWorkSeconds; }
    /// The window was closed, the script asked to quit, or a stop signal came (StopSignal).
    bool QuitRequested() const;
    /// Draws the current world once (also headless, off-screen) and writes it as a PNG.
    bool SaveScreenshot(const std::filesystem::path& path);

private:
    void PollEvents();
    /// Notices the app going to the background or coming back since the last call.
    void FollowBackground();

    EngineOptions m_Options;
    std::unique_ptr<SceneManager> m_Scenes;
    std::unique_ptr<Physics2D> m_Physics;
    std::unique_ptr<Input> m_Input;
    std::unique_ptr<TweenManager> m_Tweens;
    std::unique_ptr<Audio> m_Audio;
    std::unique_ptr<Window> m_Window;
    std::unique_ptr<Renderer> m_Renderer;
    std::unique_ptr<ScriptedInput> m_Script;
    double m_LastFrameStart = 0;
    double m_LastWorkSeconds = 0;
    bool m_InBackground = false;
};

} // namespace engine
