/*
 * Builds the subsystems, drives them frame by frame and tears them down in a set order. Frame is
 * the outer step: it gathers input, follows background changes, chooses the time step and calls
 * Tick, which advances the world once. Windowed frames use measured time and may sleep, while
 * headless frames use the fixed step and return without waiting. The start time of the last frame
 * links one call to the next.
 */
#include "engine/core/Engine.h"

#include <SDL2/SDL.h>

#include <chrono>
#include <spdlog/spdlog.h>
#include <stdexcept>
#include <thread>

#include "engine/audio/Audio.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/Physics2D.h"
#include "engine/platform/StopSignal.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/tween/TweenManager.h"

namespace engine {

namespace {
constexpr double kTargetFrameSeconds = 1.0 / 60.0;
constexpr auto kBackgroundNap = std::chrono::milliseconds(50);

// The steady clock does not jump when the system time is changed; its values only have meaning as
// differences.
double WallSeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}
} // namespace

Engine::Engine(const EngineOptions& options) : m_Options(options) {
    Time::Reset();
    m_Scenes = std::make_unique<SceneManager>();
    m_Physics = std::make_unique<Physics2D>();
    m_Input = std::make_unique<Input>();
    m_Tweens = std::make_unique<TweenManager>();
    if (!options.headless) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
            throw std::runtime_error(std::string("SDL could not start video: ") + SDL_GetError());
        m_Window = std::make_unique<Window>(options.title, options.windowSize);
        m_Renderer = std::make_unique<Renderer>(*m_Window);
        m_Input->SetWindowSize(m_Window->Size());
        const float density = m_Window->PixelDensity();
        m_Input->SetPointerTransform({density, density}, {0.0f, 0.0f});
    } else if (options.offscreenRenderer) {
        m_Renderer = Renderer::CreateOffscreen(options.windowSize.x, options.windowSize.y);
    }
    if (options.headless) m_Input->SetWindowSize(options.windowSize);
    m_Audio = std::make_unique<Audio>(/*device=*/!options.headless); // headless runs are silent

    // Without this, the first frame would measure its step from zero on the clock.
    m_LastFrameStart = WallSeconds();
}

Engine::~Engine() {
    // The world goes first: its components may still reach the subsystems while they are torn down.
    m_Scenes.reset();
    m_Script.reset();
    // The renderer was built on the window, so it must go first.
    m_Renderer.reset();
    m_Window.reset();
    m_Audio.reset();
    m_Tweens.reset();
    m_Input.reset();
    m_Physics.reset();
    Time::Reset();
}

void Engine::SetScript(std::unique_ptr<ScriptedInput> script) { m_Script = std::move(script); }

void Engine::PollEvents() {
    // Without a window no SDL events are read, and input can come from the script instead.
    if (!m_Window) return;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        m_Window->HandleEvent(event);
        m_Input->HandleEvent(event);
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            m_Input->SetWindowSize(m_Window->Size());
            // Read again because the pixel density may have changed along with the size.
            const float density = m_Window->PixelDensity();
            m_Input->SetPointerTransform({density, density}, {0.0f, 0.0f});
        }
    }
}

void Engine::Tick(double dt, double wallDt) {
    // Time moves first, so the script and all the steps below see this frame's values.
    Time::Advance(dt, wallDt);
    if (m_Script) {
        m_Script->Apply(Time::unscaledTime, *m_Input); // a script goes on while a pause holds game time
    }
    m_Physics->Step();
    m_Scenes->RunUpdate();
    m_Scenes->RunRoutines();
    m_Tweens->Step(Time::deltaTime);
    m_Scenes->RunLateUpdate();
    // An off-screen renderer is skipped here; SaveScreenshot draws it on demand.
    if (m_Renderer && m_Window) m_Renderer->Render(*m_Scenes);
    m_Scenes->RunEndOfFrame();
    m_Scenes->Flush();
    // Audio gets the step passed in, not Time::deltaTime, which a pause can hold still.
    m_Audio->Update(dt);
}

void Engine::FollowBackground() {
    const bool paused = Input::IsPaused();
    // Acts only on a change, so each Release follows a Hold and components hear every switch once,
    // though this runs twice in a frame.
    if (paused == m_InBackground) return;
    m_InBackground = paused;
    if (paused)
        m_Audio->Hold(AudioHold::Background);
    else
        m_Audio->Release(AudioHold::Background);
    m_Scenes->SendApplicationPause(paused);
}

void Engine::Frame() {
    const double start = WallSeconds();
    // Cleared up front so that the early return in the background reports 0.
    m_LastWorkSeconds = 0;
    m_Input->BeginFrame();
    PollEvents();
    FollowBackground();
    if (m_Options.headless) {
        // Game time takes the fixed step, while the wall step is still the real time since the
        // last frame began.
        Tick(m_Options.fixedDt, start - m_LastFrameStart);
        FollowBackground(); // scripted input arrives during the frame
        m_LastFrameStart = start;
        m_LastWorkSeconds = WallSeconds() - start;
        return;
    }
    if (m_InBackground) {
        // In the background nothing advances, and the time away is not counted as a frame.
        if (m_Options.pacesFrames) std::this_thread::sleep_for(kBackgroundNap);
        m_LastFrameStart = WallSeconds();
        return;
    }
    Tick(start - m_LastFrameStart, start - m_LastFrameStart);
    FollowBackground();
    // Keeps the start and not the end of this frame, so the next step also covers this frame's
    // work and the sleep below.
    m_LastFrameStart = start;
    m_LastWorkSeconds = WallSeconds() - start;
    // Sleeps only when presenting did not wait by itself. With 6 ms of work, about 10.7 ms of the
    // 16.7 ms frame are left to sleep; work beyond the target skips the sleep.
    if (m_Options.pacesFrames && m_Renderer && m_Renderer->PresentWasInstant()) {
        const double spent = m_LastWorkSeconds;
        if (spent < kTargetFrameSeconds)
            std::this_thread::sleep_for(std::chrono::duration<double>(kTargetFrameSeconds - spent));
    }
}

bool Engine::QuitRequested() const { return Input::QuitRequested() || StopSignal::Received() != 0; }

bool Engine::SaveScreenshot(const std::filesystem::path& path) {
    // The renderer made here is kept for later screenshots, but Tick still won't draw it, as there
    // is no window.
    if (!m_Renderer) {
        m_Renderer = Renderer::CreateOffscreen(m_Options.windowSize.x, m_Options.windowSize.y);
        m_Renderer->Render(*m_Scenes);
    } else if (m_Renderer->IsOffscreen()) {
        // A window's renderer is drawn by Tick, so only an off-screen one needs drawing before the
        // save.
        m_Renderer->Render(*m_Scenes);
    }
    return m_Renderer->SaveScreenshot(path);
}

} // namespace engine
