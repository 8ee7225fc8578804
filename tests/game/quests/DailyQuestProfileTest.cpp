// The daily quests and the free refills as the profile offers them: loaded at start-up from the shipped
// quest table, fed by the profile's operations, paid into its counters and kept across restarts.
#include <gtest/gtest.h>

#include "engine/platform/PreferenceStore.h"
#include "game/profile/PlayerData.h"
#include "support/ProfileFixture.h"

namespace game {
namespace {

// Null when the list has no such quest. The pointer refers into the profile's own list, so it must
// be fetched again after a restart.
const Quest* QuestOf(const PlayerData& profile, MissionTargetID target) {
    for (const auto& quest : profile.GetSavedDailyQuests())
        if (quest->tgID == target) return quest.get();
    return nullptr;
}

TEST(DailyQuestProfileTest, StartUpMakesTheDaysListFromTheQuestTable) {
    ProfileFixture fixture;
    const PlayerData& profile = fixture.Start();
    EXPECT_EQ(profile.GetSavedDailyQuests().size(), 9u) << "one quest per kind";
    // The profile's text for its list matches the stored one right after start-up, without an
    // explicit save.
    EXPECT_EQ(profile.GetDailyQuestData(), fixture.store().GetString("key_d_q"));
    EXPECT_TRUE(fixture.store().HasKey("key_d_q_t"));
    EXPECT_FALSE(profile.IsGoodToResetDailyQuests());
}

TEST(DailyQuestProfileTest, AClaimPaysIntoTheCountersAndStaysClaimedAfterARestart) {
    ProfileFixture fixture;
    PlayerData& profile = fixture.Start();
    const Quest& play = *QuestOf(profile, MissionTargetID::PLAY_LEVEL);
    // Copied, because the amount is still compared after the restart has replaced the profile that
    // play refers into.
    const ItemPackage reward = play.GetReward();
    // Taking the amount from the quest itself finishes it whatever number the shipped table asks
    // for.
    profile.CollectDailyQuest(MissionTargetID::PLAY_LEVEL, play.GetTargetAmount());
    profile.ClaimDailyQuest(MissionTargetID::PLAY_LEVEL);
    EXPECT_EQ(profile.GetResourceAmount(reward.it), reward.am);

    PlayerData& again = fixture.Restart();
    EXPECT_TRUE(QuestOf(again, MissionTargetID::PLAY_LEVEL)->IsClaimed());
    again.ClaimDailyQuest(MissionTargetID::PLAY_LEVEL);
    EXPECT_EQ(again.GetResourceAmount(reward.it), reward.am) << "paid once";
}

TEST(DailyQuestProfileTest, LevellingAnOwnedFishCountsALevelUp) {
    ProfileFixture fixture;
    PlayerData& profile = fixture.Start();
    profile.LevelUpFish(1);
    // The count is read after both calls, so 1 shows that the first was counted and this one was
    // not.
    profile.LevelUpFish(99); // not owned: no level-up happened
    EXPECT_EQ(QuestOf(profile, MissionTargetID::LEVEL_UP)->GetCollected(), 1);
}

TEST(DailyQuestProfileTest, AFreeRefillClaimPaysAndIsStoredWithTheProfile) {
    ProfileFixture fixture;
    PlayerData& profile = fixture.Start();
    ASSERT_TRUE(profile.IsGoodToClaimPreAds("key_arf_c"));
    profile.ClaimPreAds("key_arf_c");
    EXPECT_EQ(profile.GetGold(), 2500);
    EXPECT_FALSE(profile.IsGoodToClaimPreAds("key_arf_c"));
    EXPECT_TRUE(fixture.store().HasKey("key_arf_g")) << "the claim saves every refill record";
    // The wait is an hour on a running clock, so a second may pass between the claim and this
    // read; either text is right.
    const std::string countdown = profile.GetPreAdsTimeToNextClaim("key_arf_c");
    EXPECT_TRUE(countdown == "60M:00S" || countdown == "59M:59S") << countdown;

    PlayerData& again = fixture.Restart();
    EXPECT_FALSE(again.IsGoodToClaimPreAds("key_arf_c"));
    // An unknown key is ignored. Gold still at 2500 shows both that the first claim's pay was
    // restored and that this call added nothing.
    again.ClaimPreAds("key_arf_nope");
    EXPECT_EQ(again.GetGold(), 2500);
    EXPECT_TRUE(again.IsFreeAdsBoxReady());
    again.ConsumeFreeAdsBox();
    EXPECT_FALSE(again.IsFreeAdsBoxReady());
}

} // namespace
} // namespace game
