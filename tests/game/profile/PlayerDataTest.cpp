/*
 * Exercises a player's profile from two sides: through the calls and fields of PlayerData, and
 * through the raw keys of the preference store beneath it. Each test builds its own
 * ProfileFixture, may seed the store, and then calls Start to load a profile from it. Restart
 * loads once more from the same store, so what it returns shows what was really written and not
 * what memory still held. Seeding has to come before Start, because most values are read into
 * fields at load; the total of played games is the exception, as it is read from the store on
 * every call.
 */
#include <gtest/gtest.h>

#include <climits>

#include "engine/platform/PreferenceStore.h"
#include "game/profile/PlayerData.h"
#include "support/ProfileFixture.h"

namespace game {
namespace {

TEST(PlayerDataTest, FreshInstallStoresItsDefaults) {
    ProfileFixture fixture;
    PlayerData& profile = fixture.Start();
    engine::PreferenceStore& store = fixture.store();

    // The JSON is compared as exact text. nlohmann::json sorts object keys by default, which is
    // why m_Country stands before m_Name; a change of key names or separators fails here even if
    // the data would still load.
    EXPECT_EQ(store.GetString("key_player_ingame_data"), R"({"m_Country":"None","m_Name":"Player"})");
    EXPECT_EQ(store.GetString("key_f_c_t"), R"({"id":1,"lv":1,"st":1})");
    EXPECT_EQ(store.GetString("key_w_c_t"), R"({"id":1,"lv":1,"st":1})");
    EXPECT_EQ(store.GetInt("key_schema_version"), 1);
    // Defaults of these keys live in memory only. Loading must not write them, so an absent key
    // still means that the value was never changed.
    for (const char* notYet : {"key_arf_c", "key_arf_g", "key_arf_fc", "key_arf_wc", "r_gld", "key_skull_count",
                               "key_is_music_on", "key_player_total_played_game"})
        EXPECT_FALSE(store.HasKey(notYet)) << notYet;

    EXPECT_EQ(profile.m_PlayerInfor.m_Name, "Player");
    EXPECT_EQ(profile.m_PlayerInfor.m_Country, "None");
    // A list equals a list made of its own first element only when it holds exactly one fish; the
    // id of that fish is checked through the selection below.
    EXPECT_EQ(profile.GetOwnedFishes(), std::vector<FishPlayerData>{profile.GetOwnedFishes().front()});
    EXPECT_EQ(profile.GetSelectedFishData()->id, 1);
    EXPECT_EQ(profile.GetSelectedFishData()->GetLevel(), 1);
    EXPECT_EQ(profile.GetSelectedFishData()->GetStar(), 1);
    EXPECT_EQ(profile.GetSelectWeaponData()->id, 1);
    EXPECT_EQ(profile.GetOwnedWeapons().size(), 1u);
    for (ItemType kind : {ItemType::GOLD, ItemType::GEM, ItemType::CARD_FISH, ItemType::CARD_WEAPON, ItemType::BOX_RARE,
                          ItemType::BOX_EPIC})
        EXPECT_EQ(profile.GetResourceAmount(kind), 0) << EnumName(kind);
    // key_is_music_on was just shown to be absent, so an absent switch means on. That differs from
    // a stored number other than 1, which the next test reads as off.
    EXPECT_TRUE(profile.m_IsMusicOn && profile.m_IsSoundOn && profile.m_IsHapticOn);
    EXPECT_FALSE(profile.m_IsFirstTimeOpen);
    EXPECT_EQ(profile.m_SkullCount, 0);
    EXPECT_EQ(profile.m_CurrentLevel, 1);
    EXPECT_EQ(profile.m_StartFish, 1);
    EXPECT_EQ(profile.m_StartWeapon, 1);
}

TEST(PlayerDataTest, SettingsAreOnOnlyWhenStoredAsOne) {
    ProfileFixture fixture;
    // One switch gets 1, one gets 0, and two get 2, which shows that the test is for equality with
    // 1 and not for non-zero.
    fixture.store().SetInt("key_is_music_on", 1);
    fixture.store().SetInt("key_is_sound_on", 0);
    fixture.store().SetInt("key_is_haptic_on", 2);
    fixture.store().SetInt("key_is_first_time_open", 2);
    PlayerData& profile = fixture.Start();
    EXPECT_TRUE(profile.m_IsMusicOn);
    EXPECT_FALSE(profile.m_IsSoundOn);
    EXPECT_FALSE(profile.m_IsHapticOn) << "2 reads as off";
    EXPECT_FALSE(profile.m_IsFirstTimeOpen);

    profile.SetIsMusicOn(false);
    profile.SetIsSoundOn(true);
    profile.SetIsHapticOn(true);
    profile.SetIsFirstTimeOpen(true);
    // The fallback 9 tells a stored 0 from a missing key: a setter that wrote nothing would give 9
    // here.
    EXPECT_EQ(fixture.store().GetInt("key_is_music_on", 9), 0);
    EXPECT_EQ(fixture.store().GetInt("key_is_haptic_on", 9), 1);
    // No save call comes between the setters and this restart, so each setter has to store its own
    // value.
    PlayerData& again = fixture.Restart();
    EXPECT_FALSE(again.m_IsMusicOn);
    EXPECT_TRUE(again.m_IsSoundOn);
    EXPECT_TRUE(again.m_IsHapticOn);
    EXPECT_TRUE(again.m_IsFirstTimeOpen);
}

TEST(PlayerDataTest, CounterChangesAreStoredAtOnceAndRaiseOneEventEach) {
    struct Kind {
        ItemType type;
        const char* key;
    };
    for (const Kind kind :
         {Kind{ItemType::GOLD, "r_gld"}, Kind{ItemType::GEM, "r_gm"}, Kind{ItemType::CARD_FISH, "r_cf"},
          Kind{ItemType::CARD_WEAPON, "r_cw"}, Kind{ItemType::BOX_RARE, "r_br"}, Kind{ItemType::BOX_EPIC, "r_be"}}) {
        SCOPED_TRACE(kind.key);
        // A new fixture for each kind starts the counter and the event count at zero; sharing one
        // would let the events of earlier kinds add up.
        ProfileFixture fixture;
        PlayerData& profile = fixture.Start();
        profile.AddResource(30, kind.type);
        EXPECT_EQ(fixture.store().GetInt(kind.key), 30);
        // The check includes the exact price: with 30 in hand, 30 is enough and 31 is not.
        EXPECT_TRUE(profile.IsEnoughResource(30, kind.type));
        EXPECT_FALSE(profile.IsEnoughResource(31, kind.type));
        // Callers that must not overspend have to ask IsEnoughResource first, as consuming does
        // not refuse: 30 - 50 is stored as -20.
        profile.ConsumeResource(50, kind.type); // unchecked: goes below zero
        EXPECT_EQ(fixture.store().GetInt(kind.key), -20);
        profile.SetResource(7, kind.type);
        EXPECT_EQ(fixture.store().GetInt(kind.key), 7);
        // One event each for the add, the consume and the set; the two IsEnoughResource questions
        // raise none.
        EXPECT_EQ(fixture.resourceEvents(), 3);
        EXPECT_EQ(fixture.Restart().GetResourceAmount(kind.type), 7);
    }
}

TEST(PlayerDataTest, CurrencyAndShortcutsUseTheGoldAndGemCounters) {
    ProfileFixture fixture;
    PlayerData& profile = fixture.Start();
    profile.AddGem(30);
    // The CurrencyType overload works on the same counter as AddGem and the key r_gm: 0 + 30 - 50
    // = -20.
    profile.ConsumeResource(50, CurrencyType::GEM);
    EXPECT_EQ(fixture.store().GetInt("r_gm"), -20);
    EXPECT_EQ(profile.GetGem(), -20);
    profile.AddResource(100, ItemType::GOLD);
    profile.ConsumeGold(40);
    profile.ConsumeResource(10, CurrencyType::GOLD);
    // Three different entry points meet in one counter: 100 - 40 - 10 = 50.
    EXPECT_EQ(profile.GetGold(), 50);
    EXPECT_TRUE(profile.IsEnoughResource(50, CurrencyType::GOLD));
    EXPECT_FALSE(profile.IsEnoughResource(51, CurrencyType::GOLD));
    // Even a price of 0 is refused while the balance is -20, because the balance is compared with
    // the amount and zero gets no special treatment.
    EXPECT_FALSE(profile.IsEnoughResource(0, CurrencyType::GEM));
}

TEST(PlayerDataTest, KindsWithoutACounterChangeNothing) {
    ProfileFixture fixture;
    PlayerData& profile = fixture.Start();
    // These kinds have no data record, so GetResourceData returns null and the calls below have to
    // cope with that. They do nothing, raise no event, and the amount reads as 0 and not as the 5
    // just set.
    for (ItemType kind : {ItemType::SKRULL, ItemType::GOLD_SMALL_PACKAGE, ItemType::BOX_BOUNTY, ItemType::SUSHI}) {
        EXPECT_EQ(profile.GetResourceData(kind), nullptr);
        profile.AddResource(5, kind);
        profile.ConsumeResource(5, kind);
        profile.SetResource(5, kind);
        EXPECT_EQ(profile.GetResourceAmount(kind), 0);
    }
    EXPECT_EQ(fixture.resourceEvents(), 0);
}

TEST(PlayerDataTest, CountersStopAtTheEndsOfTheIntRange) {
    ProfileFixture fixture;
    PlayerData& profile = fixture.Start();
    // INT_MAX - 1 + 5 does not fit in an int, and signed overflow is undefined in C++, so the sum
    // must be limited before it is stored. The gem counter checks the lower end in the same way.
    profile.SetResource(INT_MAX - 1, ItemType::GOLD);
    profile.AddResource(5, ItemType::GOLD);
    EXPECT_EQ(fixture.store().GetInt("r_gld"), INT_MAX);
    profile.SetResource(INT_MIN + 1, ItemType::GEM);
    profile.ConsumeResource(5, ItemType::GEM);
    EXPECT_EQ(fixture.store().GetInt("r_gm"), INT_MIN);
}

TEST(PlayerDataTest, StoredNumbersAreReadIntoWhatTheGameCanPlay) {
    ProfileFixture fixture;
    engine::PreferenceStore& store = fixture.store();
    // Readable numbers outside the playable range are pulled to the nearest end: skulls from
    // INT_MIN to 0, the level from INT_MAX to 1000, played games from -5 to 0.
    store.SetInt("key_skull_count", INT_MIN);
    store.SetInt("key_current_level", INT_MAX);
    store.SetInt("key_start_fish", 9999);
    store.SetInt("key_start_weapon", -1);
    store.SetInt("key_player_total_played_game", -5);
    // Three records, three outcomes: fish 9999 does not exist and is dropped, fish 4 is cut down
    // to level 20 and star 3, and fish 1 is raised to level 1 and star 1.
    store.SetString("key_f_c_t", R"({"id":9999,"lv":1,"st":1}|{"id":4,"lv":2147483647,"st":2147483647})"
                                 R"(|{"id":1,"lv":-3,"st":0})");
    PlayerData& profile = fixture.Start();
    EXPECT_EQ(profile.m_SkullCount, 0);
    EXPECT_EQ(profile.m_CurrentLevel, 1000);
    EXPECT_EQ(profile.GetTotalPlayedGame(), 0);
    // The replacement is chosen after the list has been filtered, so the first owned fish is 4 and
    // not the dropped 9999.
    EXPECT_EQ(profile.m_StartFish, 4) << "no fish 9999: the first owned one plays";
    EXPECT_EQ(profile.m_StartWeapon, 1);
    ASSERT_EQ(profile.GetOwnedFishes().size(), 2u) << "the record of no fish is left out";
    EXPECT_EQ(profile.GetFishData(4)->GetLevel(), 20);
    EXPECT_EQ(profile.GetFishData(4)->GetStar(), 3);
    EXPECT_EQ(profile.GetFishData(1)->GetLevel(), 1);
    EXPECT_EQ(profile.GetFishData(1)->GetStar(), 1);
    // Dropping even one record loses data, so the whole old text is set aside under the .damaged
    // key.
    EXPECT_TRUE(store.HasKey("key_f_c_t.damaged")) << "the old list is kept";
}

TEST(PlayerDataTest, CountersAtTheLargestIntStayThere) {
    ProfileFixture fixture;
    fixture.store().SetInt("key_skull_count", INT_MAX);
    fixture.store().SetInt("key_player_total_played_game", INT_MAX);
    PlayerData& profile = fixture.Start();
    // Adding one to INT_MAX would overflow, so both counters must hold still at the top.
    profile.CollectSkull();
    profile.IncreasePlayedGame();
    EXPECT_EQ(fixture.store().GetInt("key_skull_count"), INT_MAX);
    EXPECT_EQ(fixture.store().GetInt("key_player_total_played_game"), INT_MAX);
    profile.AddFish(4);
    // A new fish starts at level 1, so 19 calls reach level 20 and the remaining six change
    // nothing.
    for (int i = 0; i < 25; ++i) profile.LevelUpFish(4);
    EXPECT_EQ(profile.GetFishData(4)->GetLevel(), 20) << "past the last level only evolution goes on";
    // Stars go from 1 to 3 in two calls; the other three have no effect.
    for (int i = 0; i < 5; ++i) profile.StarUpFish(4);
    EXPECT_EQ(profile.GetFishData(4)->GetStar(), 3);
}

TEST(PlayerDataTest, AProfileOfANewerGameIsNotWrittenOver) {
    ProfileFixture fixture;
    // A fresh profile is stamped with version 1, so 2 stands for data written by a later game
    // whose layout this code may not know.
    fixture.store().SetInt("key_schema_version", 2);
    fixture.store().SetInt("r_gld", 500);
    PlayerData& profile = fixture.Start();
    EXPECT_EQ(profile.GetGold(), 500) << "read as far as it is understood";
    profile.AddResource(100, ItemType::GOLD);
    EXPECT_EQ(profile.GetGold(), 600) << "played on from memory";
    // The open store answers with the new amount although the file keeps the old one, so within
    // the session reads and writes still agree.
    EXPECT_EQ(fixture.store().GetInt("r_gld"), 600);
    // The file itself has to be examined, because asking the store would only show the values held
    // in memory.
    const nlohmann::json onDisk = engine::PreferenceStore::Dump(fixture.StoreFile());
    EXPECT_EQ(onDisk.at("r_gld"), 500);
    EXPECT_EQ(onDisk.at("key_schema_version"), 2);
    EXPECT_FALSE(onDisk.contains("key_f_c_t")) << "nothing new is written into the file";
}

TEST(PlayerDataTest, PackagesGrantFishWeaponsAndCounters) {
    ProfileFixture fixture;
    PlayerData& profile = fixture.Start();
    // The amount matters for counters only. Fish 7 is granted once despite its 99, and weapon 3 is
    // granted despite its 0.
    profile.AddResources({{7, ItemType::FISH, Rarity::EPIC, 99},
                          {3, ItemType::WEAPON, Rarity::RARE, 0},
                          {0, ItemType::CARD_FISH, Rarity::COMMON, 12},
                          {0, ItemType::BOX_EPIC, Rarity::COMMON, 2}});
    ASSERT_TRUE(profile.IsOwnFish(7));
    EXPECT_EQ(profile.GetFishData(7)->GetLevel(), 1);
    EXPECT_EQ(profile.GetOwnedFishes().size(), 2u) << "the amount of a FISH package is not used";
    EXPECT_TRUE(profile.IsOwnWeapon(3));
    EXPECT_EQ(profile.GetResourceAmount(ItemType::CARD_FISH), 12);
    EXPECT_EQ(profile.GetResourceAmount(ItemType::BOX_EPIC), 2);
    // Records are joined with a bar in the order in which the fish were gained, so the starting
    // fish comes first.
    EXPECT_EQ(fixture.store().GetString("key_f_c_t"), R"({"id":1,"lv":1,"st":1}|{"id":7,"lv":1,"st":1})");
}

TEST(PlayerDataTest, QuestRewardsReachOnlyTheFourRewardCounters) {
    struct Case {
        ItemType kind;
        int expected;
    };
    // AddItem pays fewer kinds than AddResources: boxes stay at 0 here, while the package test
    // above receives two BOX_EPIC.
    for (const Case c : {Case{ItemType::GOLD, 10}, Case{ItemType::GEM, 10}, Case{ItemType::CARD_FISH, 10},
                         Case{ItemType::CARD_WEAPON, 10}, Case{ItemType::BOX_RARE, 0}, Case{ItemType::BOX_EPIC, 0}}) {
        ProfileFixture fixture;
        PlayerData& profile = fixture.Start();
        profile.AddItem({0, c.kind, Rarity::COMMON, 10});
        EXPECT_EQ(profile.GetResourceAmount(c.kind), c.expected) << EnumName(c.kind);
    }
    ProfileFixture fixture;
    PlayerData& profile = fixture.Start();
    // A fish is ignored by AddItem too, so a reward that may hold a fish or a box needs another
    // path.
    profile.AddItem({5, ItemType::FISH, Rarity::COMMON, 1});
    EXPECT_FALSE(profile.IsOwnFish(5));
}

TEST(PlayerDataTest, PlayedGamesCountOnTheStoredValue) {
    ProfileFixture fixture;
    PlayerData& profile = fixture.Start();
    profile.IncreasePlayedGame();
    profile.IncreasePlayedGame();
    EXPECT_EQ(fixture.store().GetInt("key_player_total_played_game"), 2);
    // The value is changed behind the profile's back. A cached total would still say 2, and the
    // next increase would then overwrite 40 with 3 instead of making it 41.
    fixture.store().SetInt("key_player_total_played_game", 40); // no copy lives in memory
    EXPECT_EQ(profile.GetTotalPlayedGame(), 40);
    profile.IncreasePlayedGame();
    EXPECT_EQ(profile.GetTotalPlayedGame(), 41);
}

TEST(PlayerDataTest, SelectionLevelSkullsAndRecordSurviveARestart) {
    ProfileFixture fixture;
    PlayerData& profile = fixture.Start();
    profile.AddFish(4);
    profile.SaveStartFish(4);
    EXPECT_EQ(profile.m_StartFish, 4) << "one call sets and stores";
    profile.SaveStartWeapon(2);
    profile.SaveCurrentLevel(5);
    // Assigning the field does not store it; SavePlayerInfor has to follow. The quotes and the
    // non-ASCII letters check that the name survives being escaped into JSON and read back.
    profile.m_PlayerInfor = {"Ngọc \"Fin\" Lan", "VietNam"};
    profile.SavePlayerInfor();
    profile.CollectSkull();
    profile.CollectSkull();
    EXPECT_EQ(fixture.store().GetInt("key_skull_count"), 2);

    PlayerData& again = fixture.Restart();
    EXPECT_EQ(again.GetSelectedFishData()->id, 4);
    EXPECT_EQ(again.m_StartWeapon, 2);
    // Loading keeps a selected weapon that exists but is not owned, so callers of
    // GetSelectWeaponData must be ready for null.
    EXPECT_EQ(again.GetSelectWeaponData(), nullptr) << "weapon 2 is selected but not owned";
    EXPECT_EQ(again.m_CurrentLevel, 5);
    EXPECT_EQ(again.m_PlayerInfor.m_Name, "Ngọc \"Fin\" Lan");
    EXPECT_EQ(again.m_PlayerInfor.m_Country, "VietNam");
    EXPECT_EQ(again.m_SkullCount, 2);
}

TEST(PlayerDataTest, SaveDataToLocalRewritesCountersAndCollections) {
    ProfileFixture fixture;
    PlayerData& profile = fixture.Start();
    profile.AddResource(25, ItemType::CARD_WEAPON);
    profile.AddFish(2);
    // Emptying the store first means that whatever is found afterwards was written by
    // SaveDataToLocal and is not left over from the earlier calls.
    fixture.store().DeleteAll();
    profile.SaveDataToLocal();
    EXPECT_EQ(fixture.store().GetInt("r_cw", -1), 25);
    // Gold was never changed, yet its 0 is written; the fallback -1 would show a missing key.
    EXPECT_EQ(fixture.store().GetInt("r_gld", -1), 0);
    EXPECT_EQ(fixture.store().GetString("key_f_c_t"), R"({"id":1,"lv":1,"st":1}|{"id":2,"lv":1,"st":1})");
    EXPECT_EQ(fixture.store().GetString("key_w_c_t"), R"({"id":1,"lv":1,"st":1})");
    EXPECT_FALSE(fixture.store().HasKey("key_skull_count")) << "not part of the bulk save";
}

} // namespace
} // namespace game
