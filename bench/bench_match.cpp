// Whole matches as the game plays them headless (the bot brain steering the player too, the profile
// storing every quest count), and one frame of a crowded stress arena.
#include <benchmark/benchmark.h>

#include <spdlog/spdlog.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "BenchSupport.h"
#include "app/MatchRunner.h"
#include "app/StartupScene.h"
#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Random.h"
#include "engine/render/Sprites.h"
#include "game/characters/Character.h"
#include "game/gamedata/SkinManager.h"
#include "game/match/GameManager.h"
#include "game/util/SimplePool.h"
#include "game/util/Singleton.h"

namespace {

std::unique_ptr<engine::Engine> MakeWorld(int matches, const ScratchDir& profile) {
    spdlog::set_level(spdlog::level::err); // the game logs every spawn; the benchmark measures play
    engine::Random::Default().Seed(5);
    game::SimplePool::Clear();
    engine::Sprites::SetRoot(FINBLADE_BENCH_DATA_DIR "/assets");
    auto engine = std::make_unique<engine::Engine>(engine::EngineOptions{.headless = true});
    game::SDK::AddServices(
        {.dataDir = FINBLADE_BENCH_DATA_DIR "/data", .preferencesFile = profile.Path() / "prefs.sqlite"});
    game::BuildPlayScene({.autoplay = true, .matches = matches});
    return engine;
}

// The figures are over every match played: game time over wall time of all of them (a lost match ends
// early, so its own game time, not 90 s, is what was played), the frames' mean weighted by their count,
// and the worst match's p99.
void BM_FullMatch(benchmark::State& state) {
    double gameSeconds = 0, wallSeconds = 0, frameMs = 0, frames = 0, worstP99 = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ScratchDir scratch;
        auto engine = MakeWorld(1, scratch);
        auto& runner = *engine->scenes().FindObjectOfType<game::MatchRunner>();
        state.ResumeTiming();
        while (!runner.IsDone()) engine->Frame();
        state.PauseTiming();
        const auto& match = runner.matches().back();
        const auto& timing = runner.timings().back();
        const double played = match["game_seconds"].get<double>();
        const double wall = timing["wall_seconds"].get<double>();
        gameSeconds += played;
        wallSeconds += wall;
        frames += played * 60.0;
        frameMs += timing["frame_ms_mean"].get<double>() * played * 60.0;
        worstP99 = std::max(worstP99, timing["frame_ms_p99"].get<double>());
        engine.reset();
        game::SimplePool::Clear();
        state.ResumeTiming();
    }
    state.counters["x_real_time"] = wallSeconds > 0 ? gameSeconds / wallSeconds : 0.0;
    state.counters["frame_ms_mean"] = frames > 0 ? frameMs / frames : 0.0;
    state.counters["frame_ms_p99"] = worstP99;
}
BENCHMARK(BM_FullMatch)->Unit(benchmark::kMillisecond)->Iterations(5);

// A crowd of N bots in the match, topped up after every frame (outside the timing): a fish that dies is
// replaced, so every measured frame has N fish swimming. `alive` is the crowd's mean size over the frames.
void BM_StressFrame(benchmark::State& state) {
    ScratchDir scratch;
    auto engine = MakeWorld(1, scratch);
    engine->Frame(); // the match starts with its roster
    auto& gm = game::Singleton<game::GameManager>::Instance();
    const engine::Template* bot = engine::Resources::Load("Character/Bot");
    auto& random = engine::Random::Default();
    auto* skins = &game::SkinManager::Instance();
    const auto crowd = static_cast<std::size_t>(state.range(0));
    std::vector<engine::Ref<game::Character>> fish;
    int spawned = 0;
    const auto topUp = [&] {
        std::erase_if(fish, [](const engine::Ref<game::Character>& f) {
            const game::Character* c = f.Get();
            return !c || !c->gameObject().activeInHierarchy() || c->m_IsDead;
        });
        while (fish.size() < crowd) {
            auto* c = game::SimplePool::Spawn<game::Character>(bot, gm.RandomPointInArena());
            c->InitBotController(false);
            c->Init("Stress " + std::to_string(++spawned), "", skins->GetRandomFishID(random), random.RangeInt(1, 31),
                    random.RangeInt(1, 4), 1, skins->GetRandomWeaponID(random), random.RangeInt(1, 4),
                    game::CharacterType::BOTCHARACTER);
            fish.emplace_back(c);
        }
    };
    topUp();
    for (int i = 0; i < 10; ++i) {
        engine->Frame();
        topUp();
    }
    double alive = 0, frameSeconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        engine->Frame();
        frameSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.PauseTiming();
        std::erase_if(fish, [](const engine::Ref<game::Character>& f) { return !f.Get() || f.Get()->m_IsDead; });
        alive += static_cast<double>(fish.size());
        topUp();
        state.ResumeTiming();
    }
    state.counters["alive"] = alive / static_cast<double>(state.iterations());
    state.counters["us_per_fish"] = frameSeconds * 1e6 / static_cast<double>(state.iterations() * crowd);
    game::SimplePool::Clear();
}
BENCHMARK(BM_StressFrame)->Arg(50)->Arg(200)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
