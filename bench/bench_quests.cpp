// One daily-quest count as the game makes it for a kill, a star or a sushi: every quest of the list is
// notified, the matching one counts, and the list is written through at once. The list is the shipped
// table's, with targets out of reach so that every count changes what is stored.
#include <benchmark/benchmark.h>

#include <limits>

#include <spdlog/spdlog.h>

#include "BenchSupport.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/SystemClock.h"
#include "game/gamedata/GameDataTables.h"
#include "game/profile/ProfileStore.h"
#include "game/quests/DailyQuestManager.h"
#include "game/util/EventBus.h"

namespace {

void BM_QuestCount(benchmark::State& state) {
    spdlog::set_level(spdlog::level::err);
    engine::SceneManager scenes;
    scenes.CreateGameObject("bus").AddComponent<game::EventManager>();
    int completions = 0; // the run's report listens like this
    game::EventManager::StartListening("CheckQuestOrAchievementClaim", [&] { ++completions; });
    game::GameDataTables table;
    table.Load(FINBLADE_BENCH_DATA_DIR "/data");
    for (game::QuestConfig& row : table.m_QuestConfigs.questConfigs) row.targetAmount = std::numeric_limits<int>::max();
    ScratchStore scratch;
    engine::SystemClock clock;
    const game::ProfileStore store(scratch.Store());
    game::DailyQuestManager quests(store, clock, table);
    quests.Load();
    TimeEachWrite(state, [&](int) {
        quests.CollectDailyQuest(game::MissionTargetID::KILL_ENEMY, 1);
        return true;
    });
    state.counters["quests"] = static_cast<double>(quests.GetDailyQuests().size());
}
BENCHMARK(BM_QuestCount)->Iterations(20000)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
