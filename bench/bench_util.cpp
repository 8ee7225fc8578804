// The pool and the event bus are on every frame's path: spawning food and effects, raising events.
#include <benchmark/benchmark.h>

#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "game/util/EventBus.h"
#include "game/util/SimplePool.h"

namespace {

void BM_PoolSpawnDespawn(benchmark::State& state) {
    engine::SceneManager scenes;
    const engine::Template* tmpl = engine::Resources::Register("Bench/Item", [](engine::GameObject&) {});
    game::SimplePool::Despawn(game::SimplePool::Spawn(tmpl)); // the first spawn builds the instance
    for (auto _ : state) {
        engine::GameObject* item = game::SimplePool::Spawn(tmpl, {1, 2, 0});
        game::SimplePool::Despawn(item);
        benchmark::DoNotOptimize(item);
    }
    game::SimplePool::Clear();
    engine::Resources::Clear();
}
BENCHMARK(BM_PoolSpawnDespawn);

void BM_EventTrigger(benchmark::State& state) {
    engine::SceneManager scenes;
    scenes.CreateGameObject("bus").AddComponent<game::EventManager>();
    int calls = 0;
    for (int i = 0; i < state.range(0); ++i) game::EventManager::StartListening("UpdateResource", [&] { ++calls; });
    for (auto _ : state) game::EventManager::TriggerEvent("UpdateResource");
    benchmark::DoNotOptimize(calls);
}
BENCHMARK(BM_EventTrigger)->Arg(1)->Arg(8);

} // namespace

BENCHMARK_MAIN();
