/*
 * Tests the bounty quest from its creation through progress and claim to storage, and then the
 * separate collector box. New quests are drawn from a table in the shared GameData, so most tests
 * first narrow that table to a single choice and then claim, which replaces the quest made by
 * Start with a known one. Progress arrives through the profile's collecting calls, and the stored
 * JSON or a restart shows that it was saved.
 */
#include <gtest/gtest.h>

#include "engine/platform/PreferenceStore.h"
#include "game/gamedata/GameData.h"
#include "game/profile/PlayerData.h"
#include "game/profile/StoredJson.h"
#include "support/ProfileFixture.h"

namespace game {
namespace {

// Fixes the bounty table to one kind, one size and one reward, so that a new quest is known.
void OnlyChoice(GameData& data, BountyTarget target, BountySize size, ItemPackage reward) {
    // A quest that already exists is not altered by this. The new choice shows only in the next
    // quest created, so a call to CreateNew or ClaimBountyQuest has to follow.
    data.m_BountyQuestConfig.targets = {target};
    data.m_BountyQuestConfig.sizes = {size};
    data.m_BountyQuestConfig.m_BountyQuestRewardsConfig.rewards = {reward};
}

TEST(BountyQuestTest, TargetsAndRewardsFollowTheSizeAndTheMap) {
    ProfileFixture fixture;
    PlayerData& profile = fixture.Start();
    GameData& data = GameData::Instance();
    // The table is shared and is overwritten for each case below, so a copy is kept for the draws
    // from the shipped table at the end.
    const auto realTable = data.m_BountyQuestConfig;
    for (int i = 0; i < 25; ++i) profile.CollectSkull(); // map 2
    // The expected gold rewards depend on the map, so going on with another map would only give
    // misleading failures.
    ASSERT_EQ(data.GetCurrentMapConfig().m_ID, 2);
    struct Case {
        ItemType kind;
        int step, multiplier;
        float scale;
        ItemPackage reward;
        int target, paid;
    };
    // The target is step times multiplier, for example 3 * 3 = 9 skulls. On map 2 gold is doubled
    // and then scaled: 100 * 2 * 1.25 = 250. Gems are scaled without the map: 10 * 1.25 = 12.5,
    // paid as 12.
    const ItemPackage gold{0, ItemType::GOLD, Rarity::COMMON, 100}, gem{0, ItemType::GEM, Rarity::RARE, 10};
    for (const Case& c :
         {Case{ItemType::GOLD, 500, 2, 1.0f, gold, 1000, 200}, Case{ItemType::SKRULL, 3, 3, 1.25f, gold, 9, 250},
          Case{ItemType::SUSHI, 8, 4, 1.5f, gold, 32, 300}, Case{ItemType::GREEN_BUBBLE, 10, 3, 1.25f, gem, 30, 12}}) {
        SCOPED_TRACE(EnumName(c.kind));
        OnlyChoice(data, {c.kind, c.step}, {c.multiplier, c.scale}, c.reward);
        BountyQuest quest;
        quest.CreateNew(data);
        EXPECT_EQ(quest.requireItem, c.kind);
        EXPECT_EQ(quest.targetAmount, c.target);
        EXPECT_EQ(quest.collectedAmount, 0);
        EXPECT_EQ(quest.reward.it, c.reward.it);
        EXPECT_EQ(quest.reward.ra, c.reward.ra);
        EXPECT_EQ(quest.reward.am, c.paid);
    }

    // The shipped table: every kind in four draws' reach, sizes 2 to 4 of its step.
    data.m_BountyQuestConfig = realTable;
    std::set<ItemType> kinds;
    // The draw is random. If the four kinds are equally likely, the chance that 200 draws miss one
    // of them is vanishingly small, so the count at the end is stable.
    for (int i = 0; i < 200; ++i) {
        BountyQuest quest;
        quest.CreateNew(data);
        kinds.insert(quest.requireItem);
        const int step = quest.requireItem == ItemType::GOLD     ? 500
                         : quest.requireItem == ItemType::SKRULL ? 3
                         : quest.requireItem == ItemType::SUSHI  ? 8
                                                                 : 10;
        // For gold, with a step of 500, this allows 1000, 1500 and 2000.
        EXPECT_TRUE(quest.targetAmount == 2 * step || quest.targetAmount == 3 * step || quest.targetAmount == 4 * step);
    }
    EXPECT_EQ(kinds.size(), 4u);
}

TEST(BountyQuestTest, ProgressCountsOnlyItsKindAndGoesPastTheTarget) {
    ProfileFixture fixture;
    PlayerData& profile = fixture.Start();
    OnlyChoice(GameData::Instance(), {ItemType::SUSHI, 8}, {3, 1.25f}, {0, ItemType::GEM, Rarity::COMMON, 8});
    profile.ClaimBountyQuest(); // makes the known quest
    // The reference follows the live quest, so the calls below show their effect through it.
    BountyQuest& quest = profile.GetBountyQuest();
    ASSERT_EQ(quest.targetAmount, 24);
    // Start and the claim may have raised events already, so only the difference from here on is
    // compared.
    const int events = fixture.bountyEvents();
    profile.CollectBountyQuest(ItemType::GREEN_BUBBLE, 5);
    EXPECT_EQ(quest.collectedAmount, 0);
    EXPECT_EQ(fixture.bountyEvents() - events, 1) << "raised also when the kind differs";
    // Twenty-four single steps reach 8 * 3 = 24. The next one still counts, so progress can exceed
    // 1, and a display that needs a fraction has to limit it itself.
    for (int i = 0; i < 24; ++i) profile.CollectBountyQuest(ItemType::SUSHI, 1);
    EXPECT_TRUE(quest.IsCompletedQuest());
    profile.CollectBountyQuest(ItemType::SUSHI, 1);
    EXPECT_EQ(quest.GetProgressString(), "25/24");
    EXPECT_FLOAT_EQ(quest.GetProgress(), 25.0f / 24.0f);
    const auto stored = BountyQuest::FromJson(fixture.store().GetString("key_bounty_quest"));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->collectedAmount, 25);
    EXPECT_EQ(fixture.Restart().GetBountyQuest().collectedAmount, 25);
}

TEST(BountyQuestTest, AddGoldCountsTowardAGoldQuestAndAddResourceDoesNot) {
    ProfileFixture fixture;
    PlayerData& profile = fixture.Start();
    OnlyChoice(GameData::Instance(), {ItemType::GOLD, 500}, {2, 1.0f}, {0, ItemType::GEM, Rarity::COMMON, 5});
    profile.ClaimBountyQuest();
    const int events = fixture.resourceEvents();
    // AddGold feeds both the balance and a gold quest, while AddResource with GOLD feeds the
    // balance alone. Swapping one for the other would change quest progress without any visible
    // change in the gold: 200 is held, but only 100 is collected.
    profile.AddGold(100);
    EXPECT_EQ(profile.GetBountyQuest().collectedAmount, 100);
    profile.AddResource(100, ItemType::GOLD);
    EXPECT_EQ(profile.GetBountyQuest().collectedAmount, 100);
    profile.AddGem(100);
    EXPECT_EQ(profile.GetBountyQuest().collectedAmount, 100);
    EXPECT_EQ(profile.GetGold(), 200);
    // One event for each of the three adds, so AddGold does not raise a second one for its quest
    // part.
    EXPECT_EQ(fixture.resourceEvents() - events, 3);
}

TEST(BountyQuestTest, SkullsCountTowardASkullQuest) {
    ProfileFixture fixture;
    PlayerData& profile = fixture.Start();
    OnlyChoice(GameData::Instance(), {ItemType::SKRULL, 3}, {2, 1.0f}, {0, ItemType::GEM, Rarity::COMMON, 5});
    profile.ClaimBountyQuest();
    // One call feeds two counts: the lasting skull total and the quest, whose target is 3 * 2 = 6.
    profile.CollectSkull();
    profile.CollectSkull();
    EXPECT_EQ(profile.GetBountyQuest().GetProgressString(), "2/6");
    EXPECT_EQ(fixture.store().GetInt("key_skull_count"), 2);
}

TEST(BountyQuestTest, ClaimPaysAndStoresANewQuest) {
    ProfileFixture fixture;
    PlayerData& profile = fixture.Start();
    GameData& data = GameData::Instance();
    OnlyChoice(data, {ItemType::SUSHI, 8}, {2, 1.0f}, {4, ItemType::FISH, Rarity::EPIC, 1});
    profile.ClaimBountyQuest();
    for (int i = 0; i < 16; ++i) profile.CollectBountyQuest(ItemType::SUSHI, 1);
    // The table is changed before the claim, which has to pay the reward of the finished quest,
    // fish 4, and only then draw the next quest from the new table.
    OnlyChoice(data, {ItemType::GREEN_BUBBLE, 10}, {4, 1.5f}, {0, ItemType::GOLD, Rarity::COMMON, 100});
    profile.ClaimBountyQuest();
    EXPECT_TRUE(profile.IsOwnFish(4)) << "a FISH reward pays the fish of its id";
    const nlohmann::json stored = nlohmann::json::parse(fixture.store().GetString("key_bounty_quest"));
    EXPECT_EQ(stored.at("collectedAmount"), 0);
    // The new target is 10 * 4 = 40. The reward is 100 * 1.5 = 150, without the doubling seen on
    // map 2, as this profile has no skulls.
    EXPECT_EQ(stored.at("targetAmount"), 40);
    EXPECT_EQ(stored.at("requireItem"), static_cast<int>(ItemType::GREEN_BUBBLE));
    EXPECT_EQ(stored.at("reward"), (nlohmann::json{{"id", 0}, {"it", 0}, {"ra", 0}, {"am", 150}}));
}

TEST(BountyQuestTest, AFreshInstallStoresItsQuestAndARestartKeepsIt) {
    ProfileFixture fixture;
    // The text is copied out before the restart. Quests are drawn at random, so an identical text
    // afterwards means that the stored quest was kept and not drawn anew.
    const std::string first = [&] {
        fixture.Start();
        return fixture.store().GetString("key_bounty_quest");
    }();
    ASSERT_TRUE(BountyQuest::FromJson(first));
    fixture.Restart();
    EXPECT_EQ(fixture.store().GetString("key_bounty_quest"), first);
}

TEST(BountyQuestTest, AStoredQuestOfAnotherKindOrShapeIsReplacedAndKeptAside) {
    for (const char* damaged :
         {R"({"targetAmount":10,"collectedAmount":0,"requireItem":1,"reward":{"id":0,"it":0,"ra":0,"am":5}})",
          R"({"targetAmount":10,"collectedAmount":0,"requireItem":9})",
          R"({"targetAmount":0,"collectedAmount":0,"requireItem":9,"reward":{"id":0,"it":0,"ra":0,"am":5}})",
          R"({"targetAmount":10,"collectedAmount":0,"requireItem":9,"reward":{"id":0,"it":99,"ra":0,"am":5}})"}) {
        // The four texts are valid JSON but no usable quest: a required kind that is not a bounty
        // kind, a missing reward, a target of 0, and a reward kind of 99. Parsing alone would
        // accept them, so the contents have to be checked as well.
        SCOPED_TRACE(damaged);
        ProfileFixture fixture;
        fixture.store().SetString("key_bounty_quest", damaged);
        PlayerData& profile = fixture.Start();
        EXPECT_EQ(fixture.store().GetString("key_bounty_quest.damaged"), damaged);
        EXPECT_TRUE(BountyQuest::FromJson(fixture.store().GetString("key_bounty_quest")));
        // A target of 0 would leave nothing to divide progress by, so the replacement must have a
        // positive one.
        EXPECT_GT(profile.GetBountyQuest().targetAmount, 0);
    }
}

TEST(BountyCollectorTest, CollectsUntilTheTargetAndStartsOverOnConsume) {
    ProfileFixture fixture;
    fixture.store().SetInt("key_b_b", 8);
    PlayerData& profile = fixture.Start();
    BountyCollector& box = profile.BountyBox();
    EXPECT_EQ(box.GetProgressString(), "8/10");
    EXPECT_FALSE(box.IsGoodToGetReward());
    // 8 + 3 = 11 passes the target of 10 and is kept whole. The target is compared before adding,
    // so the next call finds 11 and adds nothing.
    box.Collect(3);
    EXPECT_EQ(box.collected, 11) << "the last step may pass the target";
    box.Collect(3);
    EXPECT_EQ(box.collected, 11) << "nothing is added once the target is reached";
    EXPECT_TRUE(box.IsGoodToGetReward());
    EXPECT_EQ(fixture.store().GetInt("key_b_b"), 11);
    // Consuming starts again from 0; the 1 collected beyond the target is not carried over.
    box.Consume();
    EXPECT_EQ(fixture.store().GetInt("key_b_b", -1), 0);
    EXPECT_FLOAT_EQ(box.GetProgress(), 0.0f);
}

} // namespace
} // namespace game
