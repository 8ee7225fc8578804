// The screens: what the in-match HUD costs a frame (the same busy match drawn with and without it; the
// difference is the HUD's update and drawing), and how long each screen takes to open the first time
// and again (opened, laid out and drawn once). Windowed only: it draws through the window's renderer as
// the game does, so it needs a display (make bench runs it under Xvfb); without one it says so and skips
// (SDL's software renderer would make every figure mostly its own).
#include <benchmark/benchmark.h>

#include <spdlog/spdlog.h>

#include <chrono>
#include <cstdlib>
#include <memory>

#include "BenchSupport.h"
#include "app/StartupScene.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/Random.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "game/characters/Character.h"
#include "game/match/GameManager.h"
#include "game/match/MatchData.h"
#include "game/screens/UICIngame.h"
#include "game/screens/UI_Game.h"
#include "game/util/SimplePool.h"
#include "game/util/Singleton.h"

namespace {

using Clock = std::chrono::steady_clock;

double Millis(Clock::time_point since) {
    return std::chrono::duration<double, std::milli>(Clock::now() - since).count();
}

bool HasDisplay(benchmark::State& state) {
    if (std::getenv("DISPLAY")) return true;
    state.SkipWithError("needs a display: run it under Xvfb (xvfb-run -a), as make bench does");
    return false;
}

/// A running match at 1280 × 720 whose player cannot lose and whose clock never runs out.
class Match {
public:
    Match() {
        spdlog::set_level(spdlog::level::err);
        engine::Random::Default().Seed(5);
        game::SimplePool::Clear();
        engine::Sprites::SetRoot(FINBLADE_BENCH_DATA_DIR "/assets");
        m_Engine = std::make_unique<engine::Engine>(engine::EngineOptions{.headless = false});
        game::SDK::AddServices({.dataDir = FINBLADE_BENCH_DATA_DIR "/data"});
        game::BuildPlayScene({.autoplay = true});
        // Through the menu and the match's loading screen, as the autoplay taps them, into the match.
        for (int i = 0; i < 1200 && !game::UICIngame::Find(); ++i) Frame();
        for (int i = 0; i < 60; ++i) Frame();
    }
    ~Match() {
        m_Engine.reset();
        game::SimplePool::Clear();
    }
    void Frame() {
        auto& gm = game::Singleton<game::GameManager>::Instance();
        gm.m_TimePlay = 80.0f;
        gm.m_TimeSpawnBoss = 0.0f;
        if (game::Character* player = game::Singleton<game::MatchData>::Instance().m_PlayerCharacter.Get())
            player->isGodMode = true;
        m_Engine->Tick(1.0f / 60.0f, 1.0 / 60.0);
    }
    engine::Engine& engine() { return *m_Engine; }

private:
    std::unique_ptr<engine::Engine> m_Engine;
};

// `wall_ms` is a frame's time, `cpu_ms` what the main thread spent of it (the GL driver draws on threads
// of its own).
void BM_MatchFrame(benchmark::State& state) {
    if (!HasDisplay(state)) return;
    Match match;
    game::UICIngame* hud = game::UICIngame::Find();
    if (!hud) {
        state.SkipWithError("the match has no HUD");
        return;
    }
    const bool withHud = state.range(0) != 0;
    hud->gameObject().SetActive(withHud);
    const double cpuStart = ThreadCpuSeconds();
    const auto wallStart = Clock::now();
    for (auto _ : state) match.Frame();
    const auto frames = static_cast<double>(state.iterations());
    state.counters["wall_ms"] = Millis(wallStart) / frames;
    state.counters["cpu_ms"] = (ThreadCpuSeconds() - cpuStart) * 1e3 / frames;
    state.counters["hud"] = withHud;
}
BENCHMARK(BM_MatchFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// The HUD's own share of a frame: routing the pointers, the values the match pushes in a frame, and
// laying out and drawing its tree (handed to the renderer: SDL_RenderFlush sends it on).
void BM_HudUpdateAndDraw(benchmark::State& state) {
    if (!HasDisplay(state)) return;
    Match match;
    auto& ui = game::Singleton<game::UI_Game>::Instance();
    game::UICIngame* hud = game::UICIngame::Find();
    auto* canvas = ui.CanvasParentTF->gameObject().GetComponent<engine::Canvas>();
    engine::Renderer* renderer = match.engine().renderer();
    float time = 80.0f;
    for (auto _ : state) {
        engine::EventSystem::Current()->Process();
        hud->DisPlayTime(time -= 1.0f / 60.0f);
        for (int i = 0; i < 5; ++i) hud->UpdateRank(i, "Rank", 500 - i);
        canvas->DrawTree(*renderer);
        SDL_RenderFlush(renderer->handle());
    }
}
BENCHMARK(BM_HudUpdateAndDraw)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

void BM_OpenScreens(benchmark::State& state) {
    if (!HasDisplay(state)) return;
    Match match;
    auto& ui = game::Singleton<game::UI_Game>::Instance();
    engine::Renderer* renderer = match.engine().renderer();
    auto* canvas = ui.CanvasParentTF->gameObject().GetComponent<engine::Canvas>();
    // Opening is making (the first time), setting up, opening, laying out and drawing the screens once;
    // the frame's present is not part of it.
    const auto open = [&](game::UIID id) {
        const auto start = Clock::now();
        ui.OpenUI(id);
        canvas->DrawTree(*renderer);
        return Millis(start);
    };
    double worstFirst = 0, worstAgain = 0;
    for (auto _ : state) {
        for (int i = 0; i < game::kUIIDCount; ++i) {
            const auto id = static_cast<game::UIID>(i);
            if (id == game::UIID::UICIngame) continue; // open already
            worstFirst = std::max(worstFirst, open(id));
            ui.CloseUI(id);
            worstAgain = std::max(worstAgain, open(id));
            ui.CloseUI(id);
        }
        // The HUD itself, made afresh: the first time costs what a new screen costs.
        auto* hud = game::UICIngame::Find();
        engine::Destroy(&hud->gameObject());
        match.engine().scenes().Flush();
        worstFirst = std::max(worstFirst, open(game::UIID::UICIngame));
        ui.CloseUI(game::UIID::UICIngame);
        worstAgain = std::max(worstAgain, open(game::UIID::UICIngame));
    }
    state.counters["worst_first_ms"] = worstFirst;
    state.counters["worst_again_ms"] = worstAgain;
}
BENCHMARK(BM_OpenScreens)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
