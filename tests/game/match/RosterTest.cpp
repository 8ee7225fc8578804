/*
 * Drives the match roster through its own calls and checks scores, ranks, hunting permissions and
 * map progress. Most tests get a MatchData from Roster(), which swaps in a one-map table and runs
 * InitGame, then change it with UpdateKill, UpdateScore or HandleScoreRank and look entries up by
 * name. Kill chains are checked on a separate CharacterIngameData while the test moves the
 * engine's static time by hand. That time and the default random source outlive a single test, so
 * SetUp puts both at a known start.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/Random.h"
#include "engine/platform/TempDir.h"
#include "game/gamedata/GameData.h"
#include "game/gamedata/SkinManager.h"
#include "game/match/MatchData.h"
#include "game/match/RandomCharacterInfor.h"
#include "game/profile/PlayerData.h"
#include "game/util/EventBus.h"
#include "game/util/Singleton.h"

using namespace game;

namespace {

// The roster's bookkeeping with the real tables and no characters in the arena.
class RosterTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Time::Reset();
        engine::Random::Default().Seed(3);
        auto& services = scenes.CreateGameObject("Services");
        services.AddComponent<EventManager>();
        data = &services.AddComponent<GameData>(FINBLADE_TEST_DATA_DIR "/data", nullptr);
        services.AddComponent<SkinManager>(FINBLADE_TEST_DATA_DIR "/data");
        profile = &services.AddComponent<PlayerData>(store);
        scenes.CreateGameObject("RandomCharacterInfor").AddComponent<RandomCharacterInfor>();
        scenes.CreateGameObject("MatchData").AddComponent<MatchData>();
    }
    void TearDown() override { engine::Time::Reset(); }

    // The table is cut to one map, so the profile's skulls cannot lead to another. maxCharacter
    // includes the player: 10 gives nine bots. InitGame replaces the earlier roster, so a test may
    // call this more than once.
    MatchData& Roster(int maxCharacter, int canAttack) {
        data->m_MapConfigs = {MapConfig{1, 1000, maxCharacter, canAttack, ""}};
        MatchData& match = Singleton<MatchData>::Instance();
        match.InitGame(50);
        return match;
    }
    // Keeps the bots' order in the list and leaves the player out, so the result is one shorter
    // than the roster.
    static std::vector<bool> Hunters(MatchData& match) {
        std::vector<bool> out;
        for (auto& e : match.m_CharacterIngameDataList)
            if (!e->m_IsPlayer) out.push_back(e->m_IsEnemyCanAttackPlayer);
        return out;
    }

    // Members are destroyed in reverse order: the scenes go first, with the PlayerData that was
    // given the store, then the store, then the directory holding its file. Keep this order when
    // adding members.
    engine::test::TempDir dir;
    engine::PreferenceStore store{dir.Path() / "prefs.sqlite"};
    engine::SceneManager scenes;
    GameData* data = nullptr;
    PlayerData* profile = nullptr;
};

TEST_F(RosterTest, AttackPermissionsFollowTheMapAndTheFirstBotAlwaysHunts) {
    EXPECT_EQ(Hunters(Roster(10, 3)), (std::vector<bool>{true, true, true, false, false, false, false, false, false}));
    // With no attackers allowed by the map, the first of the five bots still hunts.
    EXPECT_EQ(Hunters(Roster(6, 0)), (std::vector<bool>{true, false, false, false, false}));
}

TEST_F(RosterTest, StartingRosterHasUniqueNamesThePlayerFirstAndTheMapSize) {
    MatchData& match = Roster(18, 9);
    ASSERT_EQ(match.m_CharacterCount(), 18);
    EXPECT_TRUE(match.m_CharacterIngameDataList.front()->m_IsPlayer);
    std::set<std::string> names;
    for (auto& e : match.m_CharacterIngameDataList) {
        // A set drops duplicates, so 18 names at the end mean that no two characters, the player
        // included, share one.
        names.insert(e->m_CharacterName);
        EXPECT_EQ(e->m_Score, 50);
        if (e->m_IsPlayer) continue;
        EXPECT_GE(e->m_CurrentFishlevel, 1);
        EXPECT_LE(e->m_CurrentFishlevel, 30);
        EXPECT_GE(e->m_CurrentFishStar, 1);
        EXPECT_LE(e->m_CurrentFishStar, 3);
        EXPECT_NE(data->m_MapConfigs.size(), 0u);
    }
    EXPECT_EQ(names.size(), 18u);
}

TEST_F(RosterTest, KillChainsLastThreeSecondsHoweverLongTheGameHasRun) {
    // At 864000 seconds a float moves in steps of 0.0625, so a gap of 2.99 would round to 3.0 and
    // break the chain. The late cases therefore need time kept as a double.
    constexpr double kTenDays = 10 * 24 * 3600.0;
    struct Case {
        double start, gap;
        std::vector<int> scores; // score after each of three kills
    };
    // The nth kill of a chain adds 1 + 50 * n: 51, then 101, then 151, which makes 51, 152, 303. A
    // gap of exactly 3.0 is already too long, so each kill there starts a new chain and adds 51.
    const Case cases[] = {{0, 2.99, {51, 152, 303}},
                          {0, 3.0, {51, 102, 153}},
                          {kTenDays, 2.99, {51, 152, 303}},
                          {kTenDays, 3.0, {51, 102, 153}}};
    for (const Case& c : cases) {
        CharacterIngameData killer;
        engine::Time::Reset();
        engine::Time::time = c.start;
        for (int i = 0; i < 3; ++i) {
            killer.OnKillSuccess(50, 3.0, false);
            EXPECT_EQ(killer.m_Score, c.scores[static_cast<std::size_t>(i)])
                << "start " << c.start << " gap " << c.gap << " kill " << i;
            engine::Time::time += c.gap;
        }
    }
}

TEST_F(RosterTest, KilledBotLosesItsScoreThePlayerKeepsIts) {
    MatchData& match = Roster(6, 1);
    CharacterIngameData* player = match.GetPlayerInGameData();
    CharacterIngameData* bot = match.m_CharacterIngameDataList.back().get();
    // The names are copied because they are the keys for the calls below, and each entry is looked
    // up again after the roster has changed.
    const std::string botName = bot->m_CharacterName, playerName = player->m_CharacterName;
    match.UpdateKill(playerName, botName, false);
    EXPECT_EQ(match.GetIngameData(botName)->m_Score, 0);
    // The starting 50 plus 51 for a first kill.
    EXPECT_EQ(match.GetIngameData(playerName)->m_Score, 101);
    match.UpdateKill(botName, playerName, false);
    EXPECT_EQ(match.GetIngameData(playerName)->m_Score, 101);
    EXPECT_EQ(match.GetIngameData(botName)->m_Kill, 1);
}

TEST_F(RosterTest, BestRankNeverWorsensAndTopFiveIsBestFirst) {
    MatchData& match = Roster(8, 2);
    std::vector<std::pair<std::string, int>> rows(5);
    match.m_OnUpdateRank = [&](int i, const std::string& name, int score) {
        rows[static_cast<std::size_t>(i)] = {name, score};
    };
    CharacterIngameData* player = match.GetPlayerInGameData();
    // Starts from the worst rank, 8, so that the rise to 1 can be seen.
    player->m_HighestRank = match.m_CharacterCount();
    const std::string playerName = player->m_CharacterName;
    match.UpdateScore(playerName, 100);
    EXPECT_EQ(match.GetIngameData(playerName)->m_HighestRank, 1);
    EXPECT_EQ(rows[0].first, playerName);
    // Writing the scores directly ranks nobody; HandleScoreRank does that below. The player then
    // drops behind seven bots at 1000, yet the best rank stays 1.
    for (auto& e : match.m_CharacterIngameDataList)
        if (!e->m_IsPlayer) e->m_Score = 1000;
    match.HandleScoreRank();
    EXPECT_EQ(match.GetIngameData(playerName)->m_HighestRank, 1);
    for (int i = 1; i < 5; ++i)
        EXPECT_GE(rows[static_cast<std::size_t>(i - 1)].second, rows[static_cast<std::size_t>(i)].second);
}

TEST_F(RosterTest, MapSkullProgressReadsTheProfileCount) {
    data->m_MapConfigs = {MapConfig{1, 25, 8, 2, ""}, MapConfig{2, 80, 10, 3, ""}};
    for (int i = 0; i < 30; ++i) profile->CollectSkull();
    MatchData& match = Singleton<MatchData>::Instance();
    // 30 skulls pass the 25 of map 1 but not the 80 of map 2. Progress counts from zero skulls,
    // not from the previous threshold, hence 30/80 and not 5/55.
    EXPECT_EQ(match.GetCurrentMapID(), 2);
    EXPECT_EQ(match.GetMapSkullProgressString(), "30/80");
    EXPECT_FLOAT_EQ(match.GetMapSkullProgress(), 30.0f / 80.0f);
}

} // namespace
