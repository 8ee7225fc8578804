// One frame of a busy arena: 50 fish (the bot brain steering every one, the player's too), 40 stars and
// 200 sushi lying about, with eating, kills, deaths and respawns as they come. The stock of sushi is
// topped up between frames so every frame sees the same crowd.
#include <benchmark/benchmark.h>

#include <spdlog/spdlog.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "BenchSupport.h"
#include "app/StartupScene.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/platform/Random.h"
#include "engine/render/Sprites.h"
#include "game/characters/Character.h"
#include "game/characters/ShuShi.h"
#include "game/gamedata/GameData.h"
#include "game/match/GameManager.h"
#include "game/match/MatchData.h"
#include "game/screens/UI_Game.h"
#include "game/util/SimplePool.h"
#include "game/util/Singleton.h"

namespace {

constexpr int kFish = 50;
constexpr std::size_t kSushi = 200;

class Arena {
public:
    Arena() {
        spdlog::set_level(spdlog::level::err); // the game logs every spawn; the benchmark measures play
        engine::Random::Default().Seed(11);
        game::SimplePool::Clear();
        engine::Sprites::SetRoot(FINBLADE_BENCH_DATA_DIR "/assets");
        m_Engine = std::make_unique<engine::Engine>(engine::EngineOptions{.headless = true});
        game::SDK::AddServices({.dataDir = FINBLADE_BENCH_DATA_DIR "/data"});
        game::BuildPlayScene({.autoplay = true});
        for (game::MapConfig& map : game::GameData::Instance().m_MapConfigs) map.m_MaxCharacter = kFish;
        // Straight into a match, past the menu: the roster is spawned and the stars strewn.
        game::Singleton<game::UI_Game>::Instance().CloseUI(game::UIID::UICMainMenu);
        game::Singleton<game::MatchData>::Instance().InitGame(game::MatchData::kStartScore);
        game::Singleton<game::GameManager>::Instance().StartGame();
        m_Engine->Frame();
        m_Sushi = engine::Resources::Load("Food/Sushi");
        Prepare();
        for (int i = 0; i < 120; ++i) Frame(); // every pool filled, every fish under way
    }
    ~Arena() {
        m_Engine.reset();
        game::SimplePool::Clear();
    }

    // Keeps the crowd as it is: the match never ends, no boss comes, the player cannot lose, and eaten
    // sushi is replaced.
    void Prepare() {
        auto& gm = game::Singleton<game::GameManager>::Instance();
        gm.m_TimePlay = 80.0f;
        gm.m_TimeSpawnBoss = 0.0f;
        if (game::Character* player = game::Singleton<game::MatchData>::Instance().m_PlayerCharacter.Get())
            player->isGodMode = true;
        // Sushi in the arena: what was dropped here and what dying fish dropped.
        std::vector<game::ShuShi*> sushi;
        for (auto& item : gm.m_ItemInmatch)
            if (game::ShuShi* s = item ? item->GetComponent<game::ShuShi>() : nullptr) sushi.push_back(s);
        for (std::size_t i = kSushi; i < sushi.size(); ++i) sushi[i]->Despawn();
        for (std::size_t i = sushi.size(); i < kSushi; ++i) {
            auto* s = game::SimplePool::Spawn<game::ShuShi>(m_Sushi, gm.RandomPointInArena());
            gm.AddItem(&s->gameObject());
            s->Init(gm.RandomPointInArena());
        }
    }
    void Frame() {
        Prepare();
        m_Engine->Frame();
    }
    engine::Engine& engine() { return *m_Engine; }

private:
    std::unique_ptr<engine::Engine> m_Engine;
    const engine::Template* m_Sushi = nullptr;
};

void BM_ArenaFrame(benchmark::State& state) {
    Arena arena;
    // Frames where a dead bot re-enters the arena cost more (its free place is searched): the median and
    // the slow tail are reported beside the mean.
    // The thread's own CPU time too: on a busy machine a frame's wall time holds the waits for a core.
    std::vector<double> micros, cpuMicros;
    for (auto _ : state) {
        state.PauseTiming();
        arena.Prepare();
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = ThreadCpuSeconds();
        arena.engine().Frame();
        cpuMicros.push_back((ThreadCpuSeconds() - cpuStart) * 1e6);
        micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    const auto at = [](std::vector<double>& v, double q) {
        std::sort(v.begin(), v.end());
        return v[static_cast<std::size_t>(q * static_cast<double>(v.size() - 1))];
    };
    state.counters["p50_us"] = at(micros, 0.5);
    state.counters["p99_us"] = at(micros, 0.99);
    state.counters["p99_cpu_us"] = at(cpuMicros, 0.99);
    state.counters["fish"] = static_cast<double>(game::Singleton<game::MatchData>::Instance().m_BotChacters.size() + 1);
    state.counters["items"] = static_cast<double>(game::Singleton<game::GameManager>::Instance().m_ItemInmatch.size());
}
BENCHMARK(BM_ArenaFrame)->Unit(benchmark::kMicrosecond)->MinTime(3.0);

} // namespace

BENCHMARK_MAIN();
