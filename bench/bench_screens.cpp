// Opening a screen: the template built, set up, opened and laid out at 1280 × 720, the first time in a
// fresh run and again once the screen exists.
#include <benchmark/benchmark.h>

#include <spdlog/spdlog.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Random.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Canvas.h"
#include "app/MainScene.h"
#include "game/match/MatchData.h"
#include "game/screens/UI_Game.h"
#include "app/Services.h"
#include "game/util/SimplePool.h"
#include "game/util/Singleton.h"

namespace {

using game::UIID;

std::unique_ptr<engine::Engine> MakeWorld() {
    spdlog::set_level(spdlog::level::err);
    engine::Random::Default().Seed(3);
    game::SimplePool::Clear();
    engine::Sprites::SetRoot(FINBLADE_BENCH_DATA_DIR "/assets");
    auto engine = std::make_unique<engine::Engine>(engine::EngineOptions{.headless = true});
    game::SDK::AddServices({.dataDir = FINBLADE_BENCH_DATA_DIR "/data"});
    game::BuildMainScene({});
    auto& ui = game::Singleton<game::UI_Game>::Instance();
    ui.CloseUI(UIID::UICMainMenu);
    game::Singleton<game::MatchData>::Instance().InitGame(50); // the loading screen lists a roster
    engine->Frame();
    return engine;
}

// Opening as the game does it: OpenUI, then the screens laid out for the picture. Drawing is the renderer's
// (a GPU in a window), measured with the frame, not here.
void Open(engine::Engine&, UIID id) {
    auto& ui = game::Singleton<game::UI_Game>::Instance();
    ui.OpenUI(id);
    ui.CanvasParentTF->gameObject().GetComponent<engine::Canvas>()->Layout();
}

void BM_OpenFirstTime(benchmark::State& state) {
    const auto id = static_cast<UIID>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto engine = MakeWorld();
        // The main scene made the menu already: a first opening starts from no screen at all.
        if (game::UICanvas* made = game::Singleton<game::UI_Game>::Instance().GetUI(id))
            engine::Destroy(&made->gameObject());
        engine->Frame();
        state.ResumeTiming();
        Open(*engine, id);
        state.PauseTiming();
        engine.reset();
        game::SimplePool::Clear();
        state.ResumeTiming();
    }
    state.SetLabel(game::UIIDName(id));
}

void BM_OpenAgain(benchmark::State& state) {
    const auto id = static_cast<UIID>(state.range(0));
    auto engine = MakeWorld();
    auto& ui = game::Singleton<game::UI_Game>::Instance();
    Open(*engine, id);
    for (auto _ : state) {
        state.PauseTiming();
        ui.CloseUI(id);
        engine->Frame();
        state.ResumeTiming();
        Open(*engine, id);
    }
    state.SetLabel(game::UIIDName(id));
    engine.reset();
    game::SimplePool::Clear();
}

void Screens(benchmark::internal::Benchmark* b) {
    for (UIID id : {UIID::UICMainMenu, UIID::UICLoadingMatch, UIID::UICPause, UIID::UICRevive, UIID::UICEndGame,
                    UIID::UICSetting, UIID::UICLoading})
        b->Arg(static_cast<int>(id));
    b->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_OpenFirstTime)->Apply(Screens)->Iterations(5);
BENCHMARK(BM_OpenAgain)->Apply(Screens)->Iterations(50);

} // namespace

BENCHMARK_MAIN();
