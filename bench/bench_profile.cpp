// The profile's costs: loading a well-grown profile (20 fish and 12 weapons owned, every counter and quest
// stored), and one resource change as the game makes it for a gold pickup (counter write plus
// "UpdateResource"), timed one by one so the tail shows any write that would stall a frame.
#include <benchmark/benchmark.h>

#include <spdlog/spdlog.h>

#include "BenchSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/gamedata/GameData.h"
#include "game/gamedata/SkinManager.h"
#include "game/profile/PlayerData.h"
#include "game/util/EventBus.h"

namespace {

struct Services {
    engine::SceneManager scenes;
    engine::GameObject* object = nullptr;
    Services() {
        spdlog::set_level(spdlog::level::err);
        object = &scenes.CreateGameObject("Services");
        object->AddComponent<game::EventManager>();
        object->AddComponent<game::GameData>(FINBLADE_BENCH_DATA_DIR "/data", nullptr);
        object->AddComponent<game::SkinManager>(FINBLADE_BENCH_DATA_DIR "/data");
    }
};

void BM_LoadGrownProfile(benchmark::State& state) {
    Services services;
    ScratchStore scratch;
    {
        // Grow the profile once, then drop it: each iteration loads what it stored.
        engine::GameObject& holder = services.scenes.CreateGameObject("Grow");
        game::PlayerData& profile = holder.AddComponent<game::PlayerData>(scratch.Store());
        for (int id = 2; id <= 20; ++id) profile.AddFish(id);
        for (int id = 2; id <= 12; ++id) profile.AddWeapon(id);
        for (int id : {3, 5, 10, 12, 15}) profile.IncreaseFishAdsCount(id);
        profile.AddResource(5000, game::ItemType::GOLD);
        profile.SaveDataToLocal();
        services.scenes.Destroy(holder);
        services.scenes.Flush();
    }
    int owned = 0;
    for (auto _ : state) {
        engine::GameObject& holder = services.scenes.CreateGameObject("Profile");
        game::PlayerData& profile = holder.AddComponent<game::PlayerData>(scratch.Store()); // loads here
        owned = static_cast<int>(profile.GetOwnedFishes().size() + profile.GetOwnedWeapons().size());
        state.PauseTiming();
        services.scenes.Destroy(holder);
        services.scenes.Flush();
        state.ResumeTiming();
    }
    state.counters["owned"] = owned;
}
BENCHMARK(BM_LoadGrownProfile)->Iterations(200)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ResourceChange(benchmark::State& state) {
    Services services;
    ScratchStore scratch;
    game::PlayerData& profile = services.object->AddComponent<game::PlayerData>(scratch.Store());
    int events = 0;
    game::EventManager::StartListening("UpdateResource", [&] { ++events; });
    TimeEachWrite(state, [&](int) {
        profile.AddResource(7, game::ItemType::GOLD);
        return true;
    });
    state.counters["events"] = events;
}
BENCHMARK(BM_ResourceChange)->Iterations(50000)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
