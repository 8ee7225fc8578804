// Loads the data files shipped with the game, so that a broken table fails the build.

#include <gtest/gtest.h>

#include <unistd.h>

#include <set>

#include "engine/core/SceneManager.h"
#include "engine/platform/DataError.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/Random.h"
#include "game/gamedata/CharacterInfor.h"
#include "game/gamedata/GameData.h"
#include "game/gamedata/SkinManager.h"
#include "game/util/EventBus.h"

namespace game {
namespace {

const std::filesystem::path kDataDir = std::filesystem::path(FINBLADE_TEST_DATA_DIR) / "data";

// Loads the shipped tables anew for each test, since gtest builds a fresh fixture every time; a
// test may change them without touching the next. The tables are declared before the skins, which
// are given a pointer to them, and so are destroyed after them.
class RealDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        try {
            // The tables have to be loaded first because the skins are loaded against them.
            tables.Load(kDataDir);
            skins.Load(kDataDir, &tables);
            botNames = CharacterInfor::LoadList(kDataDir / "bot_names.json");
        } catch (const engine::DataError& error) {
            // A fatal failure in SetUp makes gtest skip the test body, so a broken file shows as
            // one load error and not as a string of failed lookups.
            FAIL() << error.what();
        }
    }

    GameDataTables tables;
    SkinTables skins;
    std::vector<CharacterInfor> botNames;
};

TEST_F(RealDataTest, RosterMatchesTheContentPlan) {
    // The counts are fatal checks because the loops below rely on these IDs being there.
    ASSERT_EQ(skins.GetFishStaticDataCount(), 20);
    ASSERT_EQ(skins.GetWeaponStaticDataCount(), 12);
    std::set<int> tiers;
    std::set<Rarity> rarities;
    std::set<UnlockSkinType> unlocks;
    for (const FishStaticData& fish : skins.m_FishSkinData.m_FishStaticDatas) {
        tiers.insert(fish.m_Tier);
        rarities.insert(fish.m_Rarity);
        unlocks.insert(fish.m_UnlockType);
        // Fish skills are numbered from 0: fish 1 has skill 0 and fish 20 has skill 19. For a
        // fish, 0 is therefore a real skill that must have a row, unlike the 0 of a weapon.
        EXPECT_EQ(fish.m_SkillID, fish.m_ID - 1);
        EXPECT_NE(tables.GetSkillConfigData(fish.m_SkillID), nullptr) << fish.m_Name;
        EXPECT_FALSE(fish.m_SkillName.empty()) << fish.m_Name;
    }
    // The sets drop repeats, so their sizes count distinct values: the 20 fish together must use 3
    // tiers, 5 rarities and 3 ways of unlocking.
    EXPECT_EQ(tiers.size(), 3u);
    EXPECT_EQ(rarities.size(), 5u);
    EXPECT_EQ(unlocks.size(), 3u);
    for (int id = 1; id <= 12; ++id) {
        const WeaponStaticData* weapon = skins.GetWeaponStaticData(id);
        ASSERT_NE(weapon, nullptr) << id;
        // Weapons 1 to 9 have the skill with their own number, and 10 to 12 carry 0 for no skill.
        // That is why the weapon skill list below has nine rows and not twelve.
        EXPECT_EQ(weapon->m_SkillID, id <= 9 ? id : 0) << weapon->m_Name;
    }
    EXPECT_EQ(tables.m_SkillWeaponConfigList.skillList.size(), 9u);
    EXPECT_GE(botNames.size(), 60u);
}

TEST_F(RealDataTest, MapsRiseAndKeepMatchesBetween8And20Fish) {
    ASSERT_EQ(tables.m_MapConfigs.size(), 5u);
    for (std::size_t i = 0; i < tables.m_MapConfigs.size(); ++i) {
        const MapConfig& map = tables.m_MapConfigs[i];
        // IDs must run from 1 without gaps, because the gold for a win goes by map ID and an ID
        // outside 1 to 5 gets the fallback amount.
        EXPECT_EQ(map.m_ID, static_cast<int>(i) + 1);
        EXPECT_GE(map.m_MaxCharacter, 8);
        EXPECT_LE(map.m_MaxCharacter, 20);
        EXPECT_LT(static_cast<std::size_t>(map.m_MaxCharacter), botNames.size());
    }
}

TEST_F(RealDataTest, TablesCoverEveryLevelTheGameReaches) {
    for (int position = 1; position <= SkinTables::kLastPricedPosition; ++position) {
        // A position without a row costs 0, so asking for more than 0 also finds a gap in the
        // list. The same price can be read through the skins or the tables, and the two must
        // agree.
        EXPECT_GT(skins.GetFishUpgradeCost(position), 0) << position;
        EXPECT_GT(skins.GetWeaponUpgradeCost(position), 0) << position;
        EXPECT_EQ(tables.GetFishUpgradeCost(position), skins.GetFishUpgradeCost(position)) << position;
        EXPECT_EQ(tables.GetWeaponUpgradeCost(position), skins.GetWeaponUpgradeCost(position)) << position;
    }
    for (int level = 1; level <= GameDataTables::kLastFishLevel; ++level) {
        // The table itself is asked for the level, since a lookup such as GetIncreaseRateSpeed
        // answers 0 for a missing row and would hide the gap.
        EXPECT_TRUE(tables.m_UpgradeStatConfig.upgradeStats.contains(level)) << level;
    }
    EXPECT_EQ(tables.m_SushiRequireLevels.size(), 10u);
}

// The numbers are tuned for a lively, fair match and a slow-enough progression (data/README.md);
// this keeps later edits within those goals.
TEST_F(RealDataTest, BalanceStaysWithinTheDesignGoals) {
    // Growth comes only from sushi, and a kill of a fish at your level drops about your level in sushi:
    // reaching size level 5 must not take more than about 4 to 6 kills.
    int sushiToLevel5 = 0;
    // Going from level 1 to 5 takes four steps, so the row of level 5 is not counted. Needs of 1,
    // 2, 3 and 4, for example, would just meet the limit of 10.
    for (int level = 1; level < 5; ++level) sushiToLevel5 += tables.GetSushiRequireByLevel(level);
    EXPECT_LE(sushiToLevel5, 10);
    // Levelling a fish from 1 to 20 at star 1 (the way to its first evolution) takes several matches of
    // a new player's pay on map 1: the win gold and about five kills of a middling bot.
    int levelsToEvolve = 0;
    // Level 20 is reached after 19 payments, hence positions 1 to 19.
    for (int position = 1; position <= 19; ++position) levelsToEvolve += skins.GetFishUpgradeCost(position);
    // No profile is loaded, so the win gold is that of the first map.
    const int matchPay = tables.GetBonusWinGold() + 5 * GameDataTables::GetBonusGoldPerKill(2, 15, 2, 3, 1, false);
    // Both checks use whole-number division, which cuts the fraction: 2.9 matches count as 2 and
    // fail here, while 10.9 count as 10 and still pass the upper limit.
    EXPECT_GE(levelsToEvolve / matchPay, 3);
    EXPECT_LE(levelsToEvolve / matchPay, 10);
    // Bots reach level 30: they must not outswim a new player by more than 15 per cent.
    EXPECT_LE(tables.GetIncreaseRateSpeed(30) / 5.0f, 0.15f);
}

TEST_F(RealDataTest, EveryQuestKindHasARow) {
    // The index is cast straight to the enum, which holds only while its values run from 0 in the
    // order of the name list.
    for (std::size_t target = 0; target < EnumNames<MissionTargetID>::names.size(); ++target) {
        const QuestConfig* row = tables.GetDailyQuestConfig(static_cast<MissionTargetID>(target));
        EXPECT_NE(row, nullptr) << EnumNames<MissionTargetID>::names[target];
    }
}

TEST_F(RealDataTest, SpriteAndRecipeLookups) {
    EXPECT_EQ(skins.GetFishSprite(12, 2), "Fish_12_lv_2");
    EXPECT_EQ(skins.GetWeaponSprite(3, 1), "Weapon_3_Level_1");
    // Stars go up to 3, fish to 20 and weapons to 12; one step past any of these gives an empty
    // result instead of a made-up sprite name.
    EXPECT_EQ(skins.GetFishSprite(12, 4), std::nullopt);
    EXPECT_EQ(skins.GetFishSprite(21, 1), std::nullopt);
    EXPECT_EQ(skins.GetWeaponSprite(13, 1), std::nullopt);
    EXPECT_EQ(skins.GetFishStaticData(21), nullptr);
    EXPECT_EQ(skins.GetFishRecipe(1), nullptr) << "tier-1 fish have no recipe";
    const Recipe* recipe = skins.GetFishRecipe(20);
    ASSERT_NE(recipe, nullptr);
    // The recipe's first input is itself a tier-2 fish, so fish are combined upwards through the
    // tiers.
    EXPECT_EQ(skins.GetFishStaticData(recipe->m_IDInput1)->m_Tier, 2);
    EXPECT_EQ(skins.GetFishUpgradeCost(60), 0) << "beyond the list";
    EXPECT_EQ(skins.GetFishUpgradeCost(-1), 0);
    const FishStaticData* manta = skins.GetFishStaticData(12);
    EXPECT_EQ(manta->GetModel(2), "Fish_12_lv_2");
    EXPECT_EQ(manta->GetSkrull(3), "Skull_12_3");
    EXPECT_EQ(manta->GetSkrull(0), std::nullopt);
}

TEST_F(RealDataTest, RandomIdsAreDrawnFromTheWholeList) {
    engine::Random random(7);
    std::set<int> fish;
    // With 2000 draws over 20 IDs, a fair draw misses a given one with a chance of 0.95 to the
    // power of 2000, which is practically nil. The fixed seed also makes each run the same.
    for (int i = 0; i < 2000; ++i) fish.insert(skins.GetRandomFishID(random));
    EXPECT_EQ(fish.size(), 20u);
    EXPECT_EQ(*fish.begin(), 1);
    EXPECT_EQ(*fish.rbegin(), 20);
    // Two generators with the same seed must give the same weapon, so the choice has to come from
    // the generator passed in and not from a hidden one.
    engine::Random again(7);
    engine::Random same(7);
    EXPECT_EQ(skins.GetRandomWeaponID(again), skins.GetRandomWeaponID(same));
}

// The services as the start-up scene creates them: texts, descriptions and the "UpdateText" event.
TEST(GameDataServiceTest, DescriptionsFollowTheCurrentLanguage) {
    engine::SceneManager scenes;
    // The event bus has to exist before the listener and GameData, because creating GameData
    // already sends one "UpdateText", counted below.
    scenes.CreateGameObject("bus").AddComponent<EventManager>();
    int textUpdates = 0;
    EventManager::StartListening("UpdateText", [&] { ++textUpdates; });
    GameData& gameData = scenes.CreateGameObject("data").AddComponent<GameData>(kDataDir, nullptr);
    SkinManager& skins = scenes.CreateGameObject("skins").AddComponent<SkinManager>(kDataDir);
    ASSERT_EQ(&GameData::Instance(), &gameData);
    ASSERT_EQ(&SkinManager::Instance(), &skins);
    EXPECT_EQ(textUpdates, 1);

    // Without a preference store the starting language depends on the device, so it is set here
    // before any text is compared.
    gameData.SetCurrentLanguage("EN");
    const FishStaticData* clownfish = skins.GetFishStaticData(3);
    ASSERT_NE(clownfish->GetSkillConfigData(), nullptr);
    EXPECT_EQ(clownfish->GetSkillConfigData()->GetSkillDescription(2), "Every 2 kills raise a shield for 3 seconds.");
    EXPECT_EQ(clownfish->GetFishSprite(2), "Fish_3_lv_2");
    EXPECT_EQ(clownfish->GetSkillConfigData()->GetSkillSprite(), "Fish_3_lv_3");
    const WeaponStaticData* katana = skins.GetWeaponStaticData(9);
    EXPECT_EQ(katana->GetSkillName(), "Blade Fan");
    EXPECT_EQ(katana->GetSkillDescription(3), "Throws a fan of 5 blades.");
    const WeaponStaticData* mace = skins.GetWeaponStaticData(10);
    // Weapon 10 has no skill, yet its name and description can be asked for without a check and
    // come back empty.
    EXPECT_EQ(mace->GetSkillName(), "");
    EXPECT_EQ(mace->GetSkillDescription(1), "");

    gameData.SetCurrentLanguage("VI");
    EXPECT_EQ(gameData.GetCurrentLanguageName(), "Tiếng Việt");
    // The same katana pointer now answers in Vietnamese: descriptions are built when asked for,
    // not kept from loading. The number follows the star, 3 blades at star 1 and 5 at star 3.
    EXPECT_EQ(katana->GetSkillDescription(1), "Ném ra 3 lưỡi dao hình quạt.");
    // One event came from creating the service and one from each of the two language changes.
    EXPECT_EQ(textUpdates, 3);
}

TEST(GameDataServiceTest, ChosenLanguageIsRememberedAcrossRuns) {
    // The process number in the name keeps test processes that run side by side from sharing a
    // file. Such numbers get reused, so a leftover file is removed first.
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("finblade_gamedata_prefs_" + std::to_string(::getpid()) + ".sqlite");
    std::filesystem::remove(file);
    {
        // The store is declared first and so outlives the GameData that points to it. Leaving the
        // block closes it, which makes the second block read the choice back from the file.
        engine::PreferenceStore preferences(file);
        engine::SceneManager scenes;
        GameData& gameData = scenes.CreateGameObject("data").AddComponent<GameData>(kDataDir, &preferences);
        gameData.SetCurrentLanguage("VI");
        EXPECT_EQ(preferences.GetString("key_language"), "VI");
    }
    {
        engine::PreferenceStore preferences(file);
        engine::SceneManager scenes;
        GameData& gameData = scenes.CreateGameObject("data").AddComponent<GameData>(kDataDir, &preferences);
        EXPECT_EQ(gameData.GetCurrentLanguageName(), "Tiếng Việt") << "a stored choice wins over the device language";
    }
    // SQLite can keep its journal in "-wal" and "-shm" files next to the database. Removing a file
    // that does not exist is no error, so all three names can be tried.
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(file.string() + suffix);
}

} // namespace
} // namespace game
