// A whole match as the game plays it (the bot brain steering the player) moves the daily quests the
// match feeds, by exactly what the player did.
#include <gtest/gtest.h>

#include <algorithm>

#include <spdlog/spdlog.h>

#include "app/MatchRunner.h"
#include "app/StartupScene.h"
#include "engine/core/Engine.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/Random.h"
#include "engine/platform/TempDir.h"
#include "engine/render/Sprites.h"
#include "game/profile/PlayerData.h"
#include "game/util/SimplePool.h"
#include "game/util/Singleton.h"

namespace game {
namespace {

// Plays one match without a window, then compares the profile's quest counts with the runner's own
// record of that match, and finally reads the preferences file again to see that the counts were
// written.
TEST(MatchQuestsTest, AnAutoplayedMatchMovesTheMatchQuests) {
    spdlog::set_level(spdlog::level::warn);
    // A fixed seed and a fixed time step keep the match from depending on chance or on the
    // machine's speed.
    engine::Random::Default().Seed(7);
    // The pool is shared by the whole process, so it is emptied before and after the match to keep
    // spawned objects from reaching another test.
    SimplePool::Clear();
    engine::Sprites::SetRoot(FINBLADE_TEST_DATA_DIR "/assets");
    engine::test::TempDir dir;
    const auto storeFile = dir.Path() / "prefs.sqlite";
    int kills = 0, bossKills = 0;
    {
        engine::Engine engine(engine::EngineOptions{.headless = true, .fixedDt = 1.0f / 60.0f});
        SDK::AddServices({.dataDir = FINBLADE_TEST_DATA_DIR "/data", .preferencesFile = storeFile});
        BuildPlayScene({.autoplay = true, .matches = 1});
        auto& runner = *engine.scenes().FindObjectOfType<MatchRunner>();
        while (!runner.IsDone()) engine.Frame();
        kills = runner.matches().back()["kills"].get<int>();
        bossKills = runner.matches().back()["boss_kills"].get<int>();

        const PlayerData& profile = PlayerData::Instance();
        // A target without a quest gives -1, which no expectation below accepts, so a missing
        // quest fails the test instead of passing as zero progress.
        const auto count = [&](MissionTargetID target) {
            for (const auto& quest : profile.GetSavedDailyQuests())
                if (quest->tgID == target) return std::pair{quest->GetCollected(), quest->GetTargetAmount()};
            return std::pair{-1, 0};
        };
        EXPECT_EQ(count(MissionTargetID::PLAY_LEVEL).first, 1);
        const auto [killed, killTarget] = count(MissionTargetID::KILL_ENEMY);
        // Progress stops at the quest's target: with 12 kills and a target of 10 the quest must
        // show 10.
        EXPECT_EQ(killed, std::min(kills, killTarget));
        const auto [bosses, bossTarget] = count(MissionTargetID::KILL_BOSS);
        EXPECT_EQ(bosses, std::min(bossKills, bossTarget));
        EXPECT_GT(count(MissionTargetID::COLLECT_STAR).first, 0) << "the player eats stars on its way";
        EXPECT_EQ(count(MissionTargetID::OPEN_BOX).first, 0) << "a match opens no box";
    }
    SimplePool::Clear();
    spdlog::set_level(spdlog::level::info);
    // The engine is gone by now, so this reads what reached the file and not values still held in
    // memory.
    engine::PreferenceStore store(storeFile);
    EXPECT_NE(store.GetString("key_d_q").find(R"({"tgID":0,"iclm":0,"clds":"1"})"), std::string::npos)
        << "every count is stored at once";
}

} // namespace
} // namespace game
