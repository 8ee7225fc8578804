/*
 * Checks how a loot box becomes rewards: first the gold formula alone, then the game's real boxes
 * opened through GameData, then a hand-made box drawn many times. The first reward is gold sized
 * by the player's level, and the rest are drawn by weight from the box's rows. Opening a box
 * through GameData also credits the profile, so balances and event counts have to be noted before
 * the call.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "game/gamedata/GameData.h"
#include "game/gamedata/LootBoxConfig.h"
#include "game/profile/PlayerData.h"
#include "support/ProfileFixture.h"

namespace game {
namespace {

TEST(LootBoxTest, GoldGrowsWithThePlayerLevelInStepsOfTen) {
    struct Case {
        int level;
        int gold;
    };
    // From level 1 to 5 each level adds 50: 430 + 4 × 50 = 630. At that rate level 10 would give
    // 880; the expected 920 shows that the higher levels pay more.
    for (const Case c : {Case{1, 430}, Case{2, 480}, Case{5, 630}, Case{10, 920}, Case{20, 1520}})
        EXPECT_EQ(LootBoxConfig::GetGoldAmount(c.level), c.gold) << "level " << c.level;
    EXPECT_EQ(LootBoxConfig::GetGoldAmount(-3), 430) << "a stored level below 1 counts as 1";
    EXPECT_GT(LootBoxConfig::GetGoldAmount(INT_MAX), 0) << "and a huge one stays in range";
}

TEST(LootBoxTest, OpeningABoxCreditsEveryRewardAtOnce) {
    ProfileFixture fixture;
    PlayerData& profile = fixture.Start();
    // Level 5 fixes the gold in each box at the 630 expected below.
    profile.SaveCurrentLevel(5);
    const GameData& data = GameData::Instance();
    struct Case {
        BoxType type;
        const LootBoxConfig* config;
    };
    for (const Case c : {Case{BoxType::BOUNTY, &data.m_BoxConfigs.m_BountyBoxConfig},
                         Case{BoxType::RARE, &data.m_BoxConfigs.m_RareBoxConfig},
                         Case{BoxType::EPIC, &data.m_BoxConfigs.m_EpicBoxConfig}}) {
        SCOPED_TRACE(EnumName(c.type));
        std::map<ItemType, int> before;
        for (ItemType kind : {ItemType::GOLD, ItemType::GEM, ItemType::CARD_FISH, ItemType::CARD_WEAPON,
                              ItemType::BOX_RARE, ItemType::BOX_EPIC})
            before[kind] = profile.GetResourceAmount(kind);
        const int events = fixture.resourceEvents();
        const std::vector<ItemPackage> rewards = data.GetBoxRewards(c.type);
        ASSERT_EQ(static_cast<int>(rewards.size()), c.config->totalReward);
        EXPECT_EQ(rewards[0].it, ItemType::GOLD);
        EXPECT_EQ(rewards[0].ra, Rarity::COMMON);
        EXPECT_EQ(rewards[0].am, 630);
        std::map<ItemType, int> paid;
        for (std::size_t i = 0; i < rewards.size(); ++i) {
            // Rewards of one kind may come up more than once in a box, so their amounts are summed
            // before they are compared with the balance.
            paid[rewards[i].it] += rewards[i].am;
            if (i > 0) {
                EXPECT_EQ(rewards[i].ra, Rarity::RARE);
            }
        }
        // For a kind that was not drawn, paid[kind] creates an entry of 0, so the loop also proves
        // that its balance did not move.
        for (const auto& [kind, amount] : before)
            EXPECT_EQ(profile.GetResourceAmount(kind), amount + paid[kind]) << EnumName(kind);
        EXPECT_EQ(fixture.resourceEvents() - events, c.config->totalReward) << "one event per credited reward";
    }
    const int gold = profile.GetGold();
    EXPECT_TRUE(data.GetBoxRewards(static_cast<BoxType>(3)).empty());
    EXPECT_EQ(profile.GetGold(), gold);
}

TEST(LootBoxTest, DrawnRowsUseTheirOwnAmountRange) {
    ProfileFixture fixture;
    PlayerData& profile = fixture.Start();
    // The box gives 4 rewards: the gold and three draws. The gem row's range of 10 to 20 leaves
    // out the upper end, so ten amounts are possible, 10 to 19. Over 200 rounds that makes 600
    // draws, enough to meet each of them.
    LootBoxConfig box{
        0,
        4,
        {{{0, ItemType::GEM, Rarity::COMMON, 1}, 10, 20, 1}, {{0, ItemType::CARD_FISH, Rarity::COMMON, 1}, 1, 2, 0}}};
    std::set<int> amounts;
    for (int i = 0; i < 200; ++i) {
        const auto rewards = box.GetRandomRewards(&profile);
        ASSERT_EQ(rewards.size(), 4u);
        for (std::size_t r = 1; r < rewards.size(); ++r) {
            EXPECT_EQ(rewards[r].it, ItemType::GEM) << "a weight of 0 is never drawn";
            amounts.insert(rewards[r].am);
        }
    }
    EXPECT_EQ(*amounts.begin(), 10);
    EXPECT_EQ(*amounts.rbegin(), 19);
    EXPECT_EQ(amounts.size(), 10u);

    box.totalReward = 1;
    EXPECT_EQ(box.GetRandomRewards(&profile).size(), 1u) << "only the gold";
}

} // namespace
} // namespace game
