// Growth: size levels from the sushi table, the cap at level 10, the two size bonuses, and what eating reports.

#include <gtest/gtest.h>

#include <memory>

#include "engine/render/TextRenderer.h"
#include "game/characters/Character.h"
#include "game/gamedata/GameData.h"
#include "game/match/MatchData.h"
#include "game/weapons/Weapon.h"
#include "support/ArenaFixture.h"

namespace game {
namespace {

class CharacterGrowthTest : public ::testing::Test {
protected:
    ArenaFixture arena;
    // Refers into the arena, so it must be declared after it.
    const GameData& data = arena.gameData();
};

TEST_F(CharacterGrowthTest, EachLevelTakesItsRequirementAndScalesToTheSumOfSizes) {
    Character& fish = arena.Spawn(CharacterType::BOTCHARACTER, {0, 0, 0});
    ASSERT_EQ(fish.m_CurrentSizeLevel, 1);
    EXPECT_FLOAT_EQ(fish.transform().localScale().x, 1.0f);
    // Stops before the top level, so the fish grows nine times, from 1 to 10.
    for (int level = 1; level < Character::kMaxSizeLevel; ++level) {
        const int need = data.GetSushiRequireByLevel(level);
        ASSERT_GT(need, 0);
        // Feeds one piece too few on purpose: with a requirement of 5 the progress must read "4/5"
        // and the level must hold. The next piece then raises it.
        for (int i = 0; i < need - 1; ++i) fish.EatShuShi();
        EXPECT_EQ(fish.m_CurrentSizeLevel, level);
        EXPECT_EQ(fish.GetSushiProgressString(), std::to_string(need - 1) + "/" + std::to_string(need));
        fish.EatShuShi();
        ASSERT_EQ(fish.m_CurrentSizeLevel, level + 1);
        // The counter starts again from zero at each level, while the requirement moves on to that
        // of the new level.
        EXPECT_EQ(fish.m_CurrentSushi, 0);
        EXPECT_EQ(fish.m_CurrentTargetSushi, data.GetSushiRequireByLevel(level + 1));
        EXPECT_FLOAT_EQ(fish.transform().localScale().x, data.GetSushiSizeByLevel(level + 1));
    }
    EXPECT_NEAR(fish.GetTotalSize(), 2.08f, 1e-5f); // 1 + 9 × 0.12
}

TEST_F(CharacterGrowthTest, LevelTenIsFinalAndSushiKeepsCounting) {
    Character& fish = arena.Spawn(CharacterType::BOTCHARACTER, {0, 0, 0}, {.sizeLevel = 10});
    // The top level still has a requirement. Passing it by 5 must neither raise the level nor
    // reset the counter, as it would lower down.
    const int need = fish.m_CurrentTargetSushi;
    for (int i = 0; i < need + 5; ++i) fish.EatShuShi();
    EXPECT_EQ(fish.m_CurrentSizeLevel, 10);
    EXPECT_EQ(fish.m_CurrentSushi, need + 5);
    EXPECT_EQ(fish.m_Feed, need + 5);
    EXPECT_FLOAT_EQ(fish.GetTotalSize(), data.GetSushiSizeByLevel(10));
}

TEST_F(CharacterGrowthTest, TotalSizeAddsBothBonusesAndTheTemporaryOneIsReplaced) {
    Character& fish = arena.Spawn(CharacterType::BOTCHARACTER, {0, 0, 0}, {.sizeLevel = 2});
    const float base = data.GetSushiSizeByLevel(2);
    fish.UpBonusSize(20);
    fish.UpBonusSize(10);
    fish.UpBonusTempSize(30);
    fish.UpBonusTempSize(20); // replaces, does not add
    // The bonuses are percentages that add up: 20 + 10 lasting and 20 temporary make 50, so 1.5
    // times the base. Adding both temporary ones would give 1.8, and multiplying the two kinds
    // 1.56.
    EXPECT_FLOAT_EQ(fish.GetTotalSize(), base * 1.5f);
    EXPECT_FLOAT_EQ(fish.transform().localScale().y, base * 1.5f);
}

TEST_F(CharacterGrowthTest, EatingReportsScoreAndRaisesTheFoodCallback) {
    Character& fish = arena.Spawn(CharacterType::BOTCHARACTER, {0, 0, 0}, {.name = "Nemo"});
    auto entry = std::make_unique<CharacterIngameData>();
    entry->m_CharacterName = "Nemo";
    // Taken before the pointer is moved into the list. The move hands over ownership but leaves
    // the object where it is, so the reference stays good. The fish finds this entry by its name.
    CharacterIngameData& nemo = *entry;
    arena.matchData().m_CharacterIngameDataList.push_back(std::move(entry));
    int fed = 0;
    fish.m_OnEatFoodCallback = [&] { ++fed; };

    fish.EatShuShi();
    fish.EatShuShi();
    fish.EatStar(); // stars feed mana and skills, never the score
    // Ten points for each of the two pieces of sushi. The callback below counts the star as well
    // and so reaches 3, while the feed count stays at 2.
    EXPECT_EQ(nemo.m_Score, 20);
    EXPECT_EQ(fed, 3);
    EXPECT_EQ(fish.m_Feed, 2);
}

TEST_F(CharacterGrowthTest, RestartForgetsFeedAndStreakAndAlwaysStartsShielded) {
    Character& fish = arena.Spawn(CharacterType::BOTCHARACTER, {0, 0, 0});
    fish.EatShuShi();
    fish.m_Streak = 4;
    // Outlasts the shield from the spawn, so the shield seen at the end can only come from
    // StartGame.
    arena.StepSeconds(3.1f);
    ASSERT_FALSE(fish.IsProteced());
    fish.StartGame();
    EXPECT_EQ(fish.m_Feed, 0);
    EXPECT_EQ(fish.m_Streak, 0);
    EXPECT_TRUE(fish.IsProteced());
}

TEST_F(CharacterGrowthTest, BossStartsAtLevelFiveWithTheGivenBonusAndStarThreeLooks) {
    Character& boss = arena.Spawn(CharacterType::BOSS, {0, 0, 0},
                                  {.name = "Jaws", .fishID = 19, .level = 12, .weaponID = 4, .bossSize = 45});
    // The `level` of 12 given above does not set the size level: a boss begins at 5 whatever it
    // is.
    EXPECT_EQ(boss.m_CurrentSizeLevel, 5);
    EXPECT_EQ(boss.m_CurrentTargetSushi, data.GetSushiRequireByLevel(5));
    // The boss size is a percentage on top of the level's size, so 45 gives a factor of 1.45.
    EXPECT_FLOAT_EQ(boss.GetTotalSize(), data.GetSushiSizeByLevel(5) * 1.45f);
    // The prefix goes into the label only; the stored name stays as it was given.
    EXPECT_EQ(boss.m_FishNameText->text, "Boss Jaws");
    EXPECT_EQ(boss.m_FishName, "Jaws");
    // The resource name is put together from the fish id 19 and the star count 3.
    EXPECT_EQ(boss.m_Skrull, engine::Resources::Load("Skull_19_3"));
    ASSERT_TRUE(boss.m_Weapon);
    EXPECT_EQ(boss.m_Weapon->m_Star, 3);
    EXPECT_EQ(boss.m_Weapon->m_ID, 4);
    EXPECT_TRUE(boss.m_Skills.empty());
}

} // namespace
} // namespace game
