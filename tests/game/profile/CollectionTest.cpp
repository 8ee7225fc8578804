/*
 * Checks how owned fish and weapons, and the counts of ads watched for them, change in memory and
 * in the preference store. Each test starts a PlayerData from the fixture, calls it, then reads
 * the stored keys directly. Where loading matters, Restart builds the profile again from the same
 * store. Keys prepared by a test must be set before Start, which is when the collection is loaded.
 */
#include <gtest/gtest.h>

#include "engine/platform/PreferenceStore.h"
#include "game/profile/PlayerData.h"
#include "support/ProfileFixture.h"

namespace game {
namespace {

TEST(CollectionTest, RecordsRoundTripThroughTheirStoredText) {
    ProfileFixture fixture;
    PlayerData& profile = fixture.Start();
    profile.AddFish(4);
    profile.LevelUpFish(1);
    profile.LevelUpFish(1);
    profile.StarUpFish(4);
    profile.AddWeapon(12);
    profile.LevelUpWeapon(12);
    // Records are JSON objects joined by a bar, in the order they were gained, with the starter of
    // id 1 first. Two level-ups take fish 1 from level 1 to 3, while fish 4 gains a star without
    // leaving level 1.
    EXPECT_EQ(fixture.store().GetString("key_f_c_t"), R"({"id":1,"lv":3,"st":1}|{"id":4,"lv":1,"st":2})");
    EXPECT_EQ(fixture.store().GetString("key_w_c_t"), R"({"id":1,"lv":1,"st":1}|{"id":12,"lv":2,"st":1})");
    // These are copies, so they can still be compared after Restart has replaced the profile.
    const auto fishes = profile.GetOwnedFishes();
    const auto weapons = profile.GetOwnedWeapons();
    PlayerData& again = fixture.Restart();
    EXPECT_EQ(again.GetOwnedFishes(), fishes);
    EXPECT_EQ(again.GetOwnedWeapons(), weapons);

    const auto parsed = FishPlayerData::FromJson(fishes[1].ToJsonString());
    ASSERT_TRUE(parsed);
    EXPECT_EQ(*parsed, fishes[1]);
    // A record without its star is refused as a whole; no default is filled in.
    EXPECT_FALSE(WeaponPlayerData::FromJson(R"({"id":1,"lv":1})"));
}

TEST(CollectionTest, EvolutionFromLevelTwentyStartsTheNextStarAtLevelOne) {
    ProfileFixture fixture;
    PlayerData& profile = fixture.Start();
    for (int i = 1; i < 20; ++i) profile.LevelUpFish(1);
    ASSERT_EQ(profile.GetFishData(1)->GetLevel(), 20);
    profile.StarUpFish(1);
    EXPECT_EQ(profile.GetFishData(1)->GetStar(), 2);
    EXPECT_EQ(profile.GetFishData(1)->GetLevel(), 1);
    EXPECT_EQ(fixture.store().GetString("key_f_c_t"), R"({"id":1,"lv":1,"st":2})");
}

TEST(CollectionTest, DuplicatesLoadAndLookupsTakeTheFirst) {
    ProfileFixture fixture;
    fixture.store().SetString("key_w_c_t", R"({"id":3,"lv":4,"st":1}|{"id":3,"lv":9,"st":2})");
    PlayerData& profile = fixture.Start();
    EXPECT_EQ(profile.GetOwnedWeapons().size(), 2u);
    EXPECT_EQ(profile.GetWeaponData(3)->GetLevel(), 4);
    // AddWeapon does not look for an owned copy, so a third record is appended. LevelUpWeapon then
    // changes the first match, from level 4 to 5, and leaves the other two alone.
    profile.AddWeapon(3);
    profile.LevelUpWeapon(3);
    EXPECT_EQ(fixture.store().GetString("key_w_c_t"),
              R"({"id":3,"lv":5,"st":1}|{"id":3,"lv":9,"st":2}|{"id":3,"lv":1,"st":1})");
    EXPECT_FALSE(profile.IsOwnWeapon(1)) << "a stored collection is not given weapon 1";
}

TEST(CollectionTest, UnownedIdsChangeNothingButTheCollectionIsStillWritten) {
    ProfileFixture fixture;
    PlayerData& profile = fixture.Start();
    // With the key gone, finding it again below proves that the call for an unowned fish wrote the
    // collection.
    fixture.store().DeleteKey("key_f_c_t");
    profile.LevelUpFish(9);
    EXPECT_EQ(profile.GetFishData(9), nullptr);
    EXPECT_EQ(fixture.store().GetString("key_f_c_t"), R"({"id":1,"lv":1,"st":1})");
}

TEST(CollectionTest, AdCountsAreStoredOnlyForWatchAdsKinds) {
    ProfileFixture fixture;
    PlayerData& profile = fixture.Start();
    profile.IncreaseFishAdsCount(3); // WATCH_ADS
    profile.IncreaseFishAdsCount(3);
    profile.IncreaseFishAdsCount(7); // USE_GEM: counted in memory, never stored
    profile.IncreaseWeaponAdsCount(10);
    profile.IncreaseFishAdsCount(999); // no such fish
    engine::PreferenceStore& store = fixture.store();
    EXPECT_EQ(store.GetInt("key_ads_watch_count_Fish_3"), 2);
    EXPECT_FALSE(store.HasKey("key_ads_watch_count_Fish_7"));
    // Fish 5 was never counted here. The default of -1 tells a written 0 from a missing key.
    EXPECT_EQ(store.GetInt("key_ads_watch_count_Fish_5", -1), 0) << "every WATCH_ADS count is written";
    EXPECT_EQ(store.GetInt("key_ads_watch_count_Weapon_10"), 1);
    EXPECT_FALSE(store.HasKey("key_ads_watch_count_Fish_999"));
    EXPECT_EQ(profile.m_FishAdsWatchCount.count(999), 0u);

    PlayerData& again = fixture.Restart();
    EXPECT_EQ(again.m_FishAdsWatchCount.at(3), 2);
    // The one count for fish 7 lived in memory, so it is back to 0 after the restart.
    EXPECT_EQ(again.m_FishAdsWatchCount.at(7), 0);
    EXPECT_EQ(again.m_WeaponAdsWatchCount.at(10), 1);
    EXPECT_EQ(again.m_FishAdsWatchCount.size(), 20u) << "one entry per fish of the table";
}

} // namespace
} // namespace game
