#include "app/App.h"

#include <CLI/CLI.hpp>

#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <spdlog/spdlog.h>
#include <sstream>

#include "app/CheckedDataStamp.h"
#include "app/DataCheck.h"
#include "app/FirstScene.h"
#include "app/MatchRunner.h"
#include "app/StartupScene.h"
#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/ScriptedInput.h"
#include "engine/platform/DataError.h"
#include "engine/platform/Log.h"
#include "engine/platform/NotificationScheduler.h"
#include "engine/platform/OutputFile.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/Random.h"
#include "engine/platform/StopSignal.h"
#include "engine/platform/UserDataDir.h"
#include "engine/platform/Vibration.h"
#include "engine/render/Sprites.h"
#include "engine/tasks/FrameTaskRunner.h"
#include "game/gamedata/Test.h"
#include "game/screens/UI_Game.h"

namespace fs = std::filesystem;

namespace game {

namespace {

// Empty when `root` holds data/ and assets/, else why not. A name that cannot be examined (a symlink loop,
// no search permission) is a reason like any other.
std::string WhyNoGameData(const fs::path& root) {
    std::error_code error;
    for (const auto& [path, folder] : {std::pair{root / "data" / "fish.json", false}, std::pair{root / "assets", true}}) {
        const fs::file_status status = fs::status(path, error);
        if (error && status.type() != fs::file_type::not_found)
            return path.string() + " cannot be examined: " + error.message();
        if (folder ? !fs::is_directory(status) : !fs::exists(status)) return path.string() + " is missing";
    }
    return "";
}

bool HasGameData(const fs::path& root) { return WhyNoGameData(root).empty(); }

// The folder holding data/ and assets/: beside the executable, above it (a build folder inside the
// source tree), or the source tree the game was built from.
std::optional<fs::path> FindDataRoot(const std::string& given, const char* argv0) {
    if (!given.empty()) return HasGameData(given) ? std::optional<fs::path>(given) : std::nullopt;
    std::error_code ec;
    fs::path exe = fs::canonical("/proc/self/exe", ec);
    if (ec) exe = fs::absolute(argv0);
    for (fs::path dir = exe.parent_path(); !dir.empty(); dir = dir.parent_path()) {
        if (HasGameData(dir)) return dir;
        if (dir == dir.root_path()) break;
    }
    if (HasGameData(FINBLADE_SOURCE_DIR)) return fs::path(FINBLADE_SOURCE_DIR);
    return std::nullopt;
}

// "1280x720" as a window size; nothing for anything else (each side 320 to 8192 pixels).
std::optional<glm::ivec2> ParseWindowSize(const std::string& text) {
    int w = 0, h = 0;
    char x = 0, rest = 0;
    if (std::sscanf(text.c_str(), "%d%c%d%c", &w, &x, &h, &rest) != 3 || x != 'x') return std::nullopt;
    if (w < 320 || h < 320 || w > 8192 || h > 8192) return std::nullopt;
    return glm::ivec2(w, h);
}

// A number in [min, max]; NaN and infinities are refused too (a plain range check lets NaN through).
CLI::Validator FiniteRange(double min, double max) {
    return CLI::Validator(
        [min, max](std::string& text) -> std::string {
            double value = 0;
            if (!CLI::detail::lexical_cast(text, value) || !std::isfinite(value) || value < min || value > max)
                return fmt::format("must be a number from {} to {}, not {}", min, max, text);
            return "";
        },
        fmt::format("NUMBER in [{} - {}]", min, max));
}

// Outputs asked for are checked before the run, so a bad path does not cost a whole run.
bool OutputsWritable(const AppOptions& o) {
    bool ok = true;
    for (const auto& [option, path] : {std::pair{"--report", o.report}, std::pair{"--screenshot", o.screenshot}}) {
        if (path.empty()) continue;
        const std::string why = engine::OutputFile::WhyNotWritable(path);
        if (why.empty()) continue;
        std::cerr << "finblade: " << option << " " << path << " cannot be written: " << why << "\n";
        ok = false;
    }
    return ok;
}

bool WriteReport(const std::string& path, const nlohmann::json& report) {
    const std::string text = report.dump(2) + "\n";
    const std::string error = engine::OutputFile::Write(path, [&text](std::FILE* file) -> std::string {
        return std::fwrite(text.data(), 1, text.size(), file) == text.size() ? "" : std::strerror(errno);
    });
    if (error.empty()) return true;
    spdlog::error("Report {} not written: {}", path, error);
    return false;
}

double WallSeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// Taken as the program is set up, before main: the start the report's main_menu_ms counts from.
const double kProcessStart = WallSeconds();

/// The background tasks' share of the time after a frame, where tasks run between frames (the browser).
constexpr double kTaskSliceSeconds = 0.003;

} // namespace

App::App(AppPlatform platform) : m_Platform(std::move(platform)) {}

App::~App() = default;

bool App::Init(int argc, char** argv) {
    AppOptions& o = m_Options;
    CLI::App app{"Finblade — an arena game of fish and blades"};
    app.add_flag("--headless", o.headless, "Run without a window or sound, at a fixed frame time");
    app.add_option("--seed", o.seed, "Seed of the random source (the same seed plays the same game headless)");
    // Limits far above any real use, so a typing mistake is refused instead of running for ever.
    app.add_option("--seconds", o.seconds, "Quit after this many seconds (game time headless, real time in a window)")
        ->check(FiniteRange(0.001, 1e7));
    app.add_option("--fixed-dt", o.fixedDt, "Frame time of a headless run, in seconds")
        ->check(FiniteRange(0.0001, 0.334));
    app.add_option("--profile-dir", o.profileDir, "Folder of the player's saved preferences");
    app.add_option("--ads-config", o.adsConfig, "Settings of the demonstration ad service (JSON)");
    app.add_option("--remote-config", o.remoteConfig, "The remote configuration values (JSON)");
    app.add_option("--data-dir", o.dataDir, "Folder holding the game's data/ and assets/");
    app.add_option("--screenshot", o.screenshot, "Write a PNG of the last frame on exit");
    app.add_option("--script", o.script, "Play scripted input from this JSON file");
    app.add_option("--report", o.report, "Write a JSON summary of the run on exit");
    app.add_flag("--dev", o.dev, "Developer mode: enables the developer keys");
    app.add_flag("--check-data", o.checkData, "Check every table and sprite, then exit (non-zero on a fault)");
    app.add_flag("--dump-prefs", o.dumpPrefs, "Print every stored key and value of the profile as JSON, then exit");
    auto* autoplay = app.add_flag("--autoplay", o.autoplay, "The player's fish plays by itself");
    app.add_flag("--random-loadout", o.randomLoadout,
                 "With --autoplay: every match the player's fish and weapon are drawn from all records")
        ->needs(autoplay);
    app.add_flag("--skip-intro", o.skipIntro, "Leave out the loading screen's deliberate waits (tests, autoplay)");
    app.add_option("--matches", o.matches, "Stop after this many matches")->check(CLI::Range(1, 1000000));
    app.add_option("--window-size", o.windowSize, "Size of the window (or the headless picture), as WxH")
        ->check([](const std::string& text) {
            return ParseWindowSize(text) ? std::string() : "expected WxH, each side 320 to 8192 pixels";
        });
    app.add_option("--kill-gold-table", o.killGold,
                   "Print the kill gold for levels 1-30 of a fish: TIER,STAR,STREAK,FEED, then exit")
        ->delimiter(',')
        ->expected(4)
        ->check(CLI::NonNegativeNumber);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        m_Status = app.exit(e) == 0 ? 0 : 2; // help and version are no error; every bad command line is 2
        return false;
    }

    if (o.dumpPrefs) {
        try {
            const nlohmann::json all =
                engine::PreferenceStore::Dump(engine::PreferenceStore::DefaultFile(o.profileDir));
            std::cout << all.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << "\n";
            m_Status = 0;
        } catch (const std::exception& e) {
            std::cerr << "finblade: " << e.what() << "\n";
            m_Status = 1;
        }
        return false;
    }
    engine::InitLog();
    const auto root = FindDataRoot(o.dataDir, argv[0]);
    if (!root) {
        std::cerr << "finblade: no game data found"
                  << (o.dataDir.empty() ? "" : " in " + o.dataDir + ": " + WhyNoGameData(o.dataDir))
                  << " (a folder with data/ and assets/ is needed; pass --data-dir)\n";
        m_Status = 2;
        return false;
    }
    const fs::path dataDir = *root / "data", assetsDir = *root / "assets";
    if (o.checkData) {
        m_Status = game::CheckData(dataDir, assetsDir, std::cout) ? 0 : 1;
        return false;
    }
    if (!o.killGold.empty()) {
        game::Test{o.killGold[0], o.killGold[1], o.killGold[2], o.killGold[3]}.TestReward(); // logs it
        m_Status = 0;
        return false;
    }
    if (!OutputsWritable(o)) {
        m_Status = 2;
        return false;
    }
    // The game plays only data the check accepts, and says why not in the check's own words. Data that
    // passed before, unchanged, is not checked again.
    const fs::path profileDir = engine::UserDataDir(o.profileDir);
    const game::CheckedDataStamp stamp(profileDir / game::CheckedDataStamp::kFileName, dataDir, assetsDir);
    const bool checkedBefore = stamp.Matches();
    if (std::ostringstream check;
        !checkedBefore && !game::CheckData(dataDir, assetsDir, check, game::DataCheckDepth::Start)) {
        std::cerr << "finblade: " << check.str();
        m_Status = 1;
        return false;
    }
    engine::StopSignal::Install();

    // A bad script is a bad argument: refused before anything starts.
    std::unique_ptr<engine::ScriptedInput> script;
    try {
        if (!o.script.empty()) script = std::make_unique<engine::ScriptedInput>(engine::ScriptedInput::Load(o.script));
    } catch (const engine::DataError& e) {
        std::cerr << "finblade: " << e.what() << "\n";
        m_Status = 2;
        return false;
    }

    if (o.seed) engine::Random::Default().Seed(*o.seed);
    engine::Sprites::SetRoot(assetsDir);

    try {
        engine::EngineOptions engineOptions;
        engineOptions.headless = o.headless;
        engineOptions.fixedDt = o.fixedDt;
        engineOptions.pacesFrames = m_Platform.pacesFrames;
        engineOptions.offscreenRenderer = o.headless && !o.screenshot.empty();
        if (!o.windowSize.empty()) engineOptions.windowSize = *ParseWindowSize(o.windowSize);
        m_Engine = std::make_unique<engine::Engine>(engineOptions);
        engine::Engine& engine = *m_Engine;
        engine.audio().SetBank(engine::SoundBank::Load(dataDir / "sounds.json", assetsDir / "sounds"));
        if (script) engine.SetScript(std::move(script));

        if (o.dev) spdlog::info("Developer mode");
        m_LoadingScreen = &game::BuildStartupScene(
            {.dataDir = dataDir,
             .preferencesFile = profileDir / engine::PreferenceStore::kFileName,
             .profileDir = profileDir,
             .adsSettingsFile = o.adsConfig,
             .remoteConfigFile = o.remoteConfig,
             .adsAutoplay = o.autoplay,
             .notifier = o.headless ? nullptr : m_Platform.notifier,
             .adsOnGameTime = o.headless},
            {.autoplay = o.autoplay, .randomLoadout = o.randomLoadout, .matches = o.matches, .developerMode = o.dev},
            o.skipIntro);
        if (!checkedBefore) stamp.Record(); // the profile folder exists now

        // What the report reads of the main scene, found once it is in (it stays for the rest of the run).
        engine.scenes().AddActiveSceneChanged([this, &engine](engine::Scene&) {
            m_Runner = engine.scenes().FindObjectOfType<game::MatchRunner>();
            m_UI = engine.scenes().FindObjectOfType<game::UI_Game>();
        });
    } catch (const engine::DataError& e) {
        std::cerr << "finblade: " << e.what() << "\n";
        m_Status = 1;
        return false;
    } catch (const std::exception& e) {
        spdlog::critical("finblade stopped: {}", e.what());
        m_Status = 1;
        return false;
    }
    m_WallStart = WallSeconds();
    return true;
}

bool App::MainMenuShown() const {
    return m_UI && m_UI->IsOpenedUI(game::UIID::UICMainMenu) && !m_LoadingScreen->gameObject().activeSelf();
}

bool App::Frame() {
    engine::Engine& engine = *m_Engine;
    if (engine.QuitRequested()) return false;
    try {
        const bool menuShown = MainMenuShown();
        engine.Frame();
        if (engine.LastWorkSeconds() > 0) m_FrameTimes.Add(engine.LastWorkSeconds());
        // A whole frame ran with the menu up: what a player waits for from the moment the game starts.
        if (!m_MainMenuMs && menuShown && MainMenuShown()) m_MainMenuMs = (WallSeconds() - kProcessStart) * 1000.0;
        engine::FrameTaskRunner::RunSlice(kTaskSliceSeconds);
    } catch (const std::exception& e) {
        spdlog::critical("finblade stopped: {}", e.what());
        m_Status = 1;
        m_Finished = true;
        return false;
    }
    if (engine.QuitRequested() || (m_Runner && m_Runner->IsDone())) return false;
    const double elapsed = m_Options.headless ? engine::Time::unscaledTime : WallSeconds() - m_WallStart;
    return !(m_Options.seconds > 0 && elapsed >= m_Options.seconds);
}

int App::Finish() {
    if (m_Finished || !m_Engine) return m_Status; // a run that failed writes nothing more
    m_Finished = true;
    engine::Engine& engine = *m_Engine;
    const double wallSeconds = WallSeconds() - m_WallStart;

    const int signal = engine::StopSignal::Received();
    if (signal) spdlog::info("Stopped by signal {} ({})", signal, strsignal(signal));

    const AppOptions& o = m_Options;
    int status = 0;
    if (!o.screenshot.empty() && !engine.SaveScreenshot(o.screenshot)) status = 1;
    if (!o.report.empty()) {
        const nlohmann::json report = {
            {"frames", engine::Time::frameCount},
            {"game_seconds", engine::Time::time},
            {"wall_seconds", wallSeconds},
            {"matches", m_Runner ? m_Runner->matches() : nlohmann::json::array()},
            {"match_timings", m_Runner ? m_Runner->timings() : nlohmann::json::array()},
            {"quests_completed", m_Runner ? m_Runner->questsCompleted() : 0},
            {"player_in_view", m_Runner ? m_Runner->playerInView() : nlohmann::json()},
            {"main_menu_ms", m_MainMenuMs ? nlohmann::json(*m_MainMenuMs) : nlohmann::json()},
            {"sounds", engine.audio().SoundCounts()},
            {"music", engine.audio().MusicCounts()},
            {"vibrations", engine::Vibration::Asked()},
            {"frame_ms",
             {{"mean", m_FrameTimes.MeanMs()},
              {"p99", m_FrameTimes.PercentileMs(0.99)},
              {"drawn", engine.window() != nullptr}}}};
        if (!WriteReport(o.report, report)) status = 1;
    }
    // Stopped by a signal, the run says so as a killed process would, after writing what it was asked to.
    m_Status = status != 0 ? status : (signal ? 128 + signal : 0);
    return m_Status;
}

} // namespace game
