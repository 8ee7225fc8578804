#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/FrameTimes.h"

namespace engine {
class Engine;
class NotificationPresenter;
} // namespace engine

namespace game {

class MatchRunner;
class UI_Game;
namespace SDK {
class FirstScene;
}

/// What only one platform has, handed to the program by that platform's entry point.
struct AppPlatform {
    /// The loop sleeps to pace frames and while in the background (the desktop); the browser paces by its
    /// animation frames and must never block.
    bool pacesFrames = true;
    /// The notifier for due come-back notifications in a window; empty: none (they stay in the schedule).
    std::function<std::unique_ptr<engine::NotificationPresenter>()> notifier{};
};

/// The command line of a run.
struct AppOptions {
    bool headless = false;
    std::optional<std::uint32_t> seed;
    double seconds = 0; // 0: no limit
    double fixedDt = 1.0 / 60.0;
    std::string profileDir;
    std::string adsConfig;
    std::string remoteConfig;
    std::string dataDir;
    std::string screenshot;
    std::string script;
    std::string report;
    bool dev = false;
    bool checkData = false;
    bool dumpPrefs = false;
    bool autoplay = false;
    bool randomLoadout = false;
    bool skipIntro = false;
    int matches = 0;
    std::string windowSize;
    std::vector<int> killGold; // tier, star, streak, feed
};

/// The program, the same on every platform: Init parses the command line and builds the engine and the
/// game's world, Frame runs one frame (the desktop calls it in a loop, the browser once per animation
/// frame), Finish writes the screenshot and report asked for and gives the exit status.
class App {
public:
    explicit App(AppPlatform platform = {});
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    /// False when the run is over already (help, a check, a bad argument or file): ExitStatus says how.
    bool Init(int argc, char** argv);
    /// One frame and the background tasks' slice after it; false once the run should end.
    bool Frame();
    /// Ends the run; returns the exit status.
    int Finish();
    int ExitStatus() const { return m_Status; }

    engine::Engine* engine() { return m_Engine.get(); }
    /// The work of the frames so far (what the report's frame_ms gives).
    const engine::FrameTimes& frameTimes() const { return m_FrameTimes; }

private:
    bool Start();
    bool MainMenuShown() const;

    AppPlatform m_Platform;
    AppOptions m_Options;
    std::unique_ptr<engine::Engine> m_Engine;
    const SDK::FirstScene* m_LoadingScreen = nullptr;
    const MatchRunner* m_Runner = nullptr;
    const UI_Game* m_UI = nullptr;
    double m_WallStart = 0;
    std::optional<double> m_MainMenuMs;
    engine::FrameTimes m_FrameTimes;
    int m_Status = 0;
    bool m_Finished = false;
};

} // namespace game
