/*
 * Checks the lookup rules of the game's tables without reading a data file. A test puts a few
 * hand-written rows straight into a GameDataTables, or calls the static gold and evolution
 * formulas, and compares the answers with fixed numbers. The cases sit mostly at the edges: just
 * below and at a threshold, one past the last row, and values outside an enum. No state passes
 * from one test to the next, so their order does not matter.
 */
#include <gtest/gtest.h>

#include "game/gamedata/GameDataTables.h"

namespace game {
namespace {

TEST(GameDataTablesTest, CurrentMapFollowsTheSkullCount) {
    GameDataTables tables;
    // The second number of a row is the skull count at which the player leaves that map, not the
    // count that opens it. The rows are filled by position, so a field inserted into MapConfig
    // shifts these values.
    tables.m_MapConfigs = {{1, 10, 8, 2, "Map_1"}, {2, 30, 10, 3, "Map_2"}, {3, 60, 12, 5, "Map_3"}};
    EXPECT_EQ(tables.GetCurrentMapConfig().m_ID, 1) << "no profile yet counts as no skulls";
    struct Case {
        int skulls;
        int map;
    };
    // Reaching the number is enough to move on: 9 skulls stay on map 1 and 10 give map 2. The last
    // row has no successor, so 60 and 75 both stay on map 3.
    for (const Case c :
         {Case{0, 1}, Case{9, 1}, Case{10, 2}, Case{29, 2}, Case{30, 3}, Case{59, 3}, Case{60, 3}, Case{75, 3}}) {
        EXPECT_EQ(tables.GetMapConfigBySkullCount(c.skulls).m_ID, c.map) << c.skulls << " skulls";
    }
}

TEST(GameDataTablesTest, WinGoldByMapIdFallsBackTo500) {
    GameDataTables tables;
    struct Case {
        int mapID;
        int gold;
    };
    for (const Case c : {Case{1, 600}, Case{2, 1200}, Case{3, 1500}, Case{4, 2100}, Case{5, 3000}, Case{6, 500},
                         Case{0, 500}, Case{-3, 500}}) {
        // With a single row in the table, that row is the current map whatever the skull count, so
        // the ID alone decides the gold.
        tables.m_MapConfigs = {{c.mapID, 10, 8, 2, "Map"}};
        EXPECT_EQ(tables.GetBonusWinGold(), c.gold) << "map " << c.mapID;
    }
}

TEST(GameDataTablesTest, SushiRequirementAndSizeByLevel) {
    GameDataTables tables;
    // The third number is the size that a level adds, and sizes add up: level 3 gives 1.0 + 0.25 +
    // 0.5 = 1.75. Past the end, level 4 keeps that sum while its sushi requirement drops to 0.
    tables.m_SushiRequireLevels = {{1, 1, 1.0f}, {2, 2, 0.25f}, {3, 4, 0.5f}};
    struct Case {
        int level;
        int require;
        float size;
    };
    for (const Case c : {Case{0, 0, 0.0f}, Case{1, 1, 1.0f}, Case{2, 2, 1.25f}, Case{3, 4, 1.75f}, Case{4, 0, 1.75f},
                         Case{-1, 0, 0.0f}}) {
        EXPECT_EQ(tables.GetSushiRequireByLevel(c.level), c.require) << "level " << c.level;
        EXPECT_FLOAT_EQ(tables.GetSushiSizeByLevel(c.level), c.size) << "level " << c.level;
    }
}

TEST(GameDataTablesTest, KillGoldIsComputedInSinglePrecisionAndTruncated) {
    struct Case {
        int tier, level, star, feed, streak, gold;
    };
    // The feed bonus adds 1 per cent for each unit and the streak bonus multiplies the result; the
    // fraction is cut off once, at the end. In the third row 57 × 1.03 = 58.71, and × 1.15 =
    // 67.5165, which gives 67. Cutting after the first step would give 58 × 1.15 = 66.7, so 66.
    const Case cases[] = {
        {1, 1, 1, 0, 0, 51},                         // (30 + 20) + 1
        {2, 10, 2, 10, 3, 165},                      // 120, then 132, then 165
        {1, 7, 1, 3, 1, 67},                         // 57, 58.71, 67.5165
        {4, 0, 1, 0, 0, 45},                         // tier outside 1..3 gives 25
        {0, 0, 1, 0, 0, 45},    {1, 0, 4, 0, 0, 80}, // star outside 1..3 gives 50
        {1, 0, 1, 0, 5, 70},                         // streak 5 is 40 per cent
        {1, 0, 1, 0, 6, 87},                         // streak above 5 gives 75 per cent: 87.5
        {3, 30, 3, 20, 0, 384},                      // 200 + 120 = 320, then 384
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GameDataTables::GetBonusGoldPerKill(c.tier, c.level, c.star, c.feed, c.streak, false), c.gold)
            << "tier " << c.tier << " level " << c.level << " star " << c.star << " feed " << c.feed << " streak "
            << c.streak;
    }
}

TEST(GameDataTablesTest, EvolutionCostsByStarAndRarity) {
    struct Case {
        int nextStar;
        Rarity rarity;
        int cards, gems;
    };
    // Cards depend on the star alone: 30 for star 2, 50 for star 3, otherwise 0. Gems start from a
    // price by rarity, and star 3 doubles it: LEGEND costs 1500 for star 2 and 3000 for star 3. A
    // rarity outside the enum costs no gems but still needs the cards.
    const Case cases[] = {
        {1, Rarity::COMMON, 0, 250},        {2, Rarity::COMMON, 30, 250},        {3, Rarity::COMMON, 50, 500},
        {4, Rarity::COMMON, 0, 250},        {2, Rarity::UNCOMMON, 30, 500},      {3, Rarity::RARE, 50, 1500},
        {2, Rarity::EPIC, 30, 1000},        {2, Rarity::LEGEND, 30, 1500},       {3, Rarity::LEGEND, 50, 3000},
        {2, static_cast<Rarity>(5), 30, 0}, {3, static_cast<Rarity>(-1), 50, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GameDataTables::GetEvolveCardCost(c.nextStar), c.cards) << "star " << c.nextStar;
        EXPECT_EQ(GameDataTables::GetEvolveGemCost(c.nextStar, c.rarity), c.gems)
            << "star " << c.nextStar << " rarity " << static_cast<int>(c.rarity);
    }
}

TEST(GameDataTablesTest, LanguageChoiceKeepsTheStoredCodeAndFallsBackToTheFirst) {
    GameDataTables tables;
    // The order of the rows matters: English stands first and is therefore the answer in both
    // fallback cases.
    tables.m_LanguageConfigs = {
        {"English", "EN", "EN", {}}, {"Tiếng Việt", "VI", "VI", {}}, {"Français", "FR", "FR", {}}};
    struct Case {
        const char* stored;
        const char* device;
        const char* chosen;
    };
    const Case cases[] = {
        {"NONE", "VI", "VI"}, // first start: the device's language
        {"NONE", "DE", "EN"}, // an unlisted device language gets the first configuration
        {"FR", "VI", "FR"},   // a stored choice wins over the device
        {"XX", "VI", "EN"},   // a stored code that is no longer offered gets the first configuration
    };
    for (const Case& c : cases)
        EXPECT_EQ(tables.ChooseLanguage(c.stored, c.device).languageCode, c.chosen) << c.stored << "/" << c.device;
    // ChooseLanguage returns a configuration without selecting it, so after four choices a text
    // lookup still answers with an empty string.
    EXPECT_EQ(tables.GetGameTextByID(100), "") << "no language selected yet";
}

TEST(GameDataTablesTest, LookupsThatFindNothingReturnNone) {
    GameDataTables tables;
    // Two rows share the same kind on purpose: the first match wins, so the second sprite must not
    // show up.
    tables.m_ItemSpriteConfig.m_ItemSprites = {{ItemType::GOLD, "Icon_Gold"}, {ItemType::GOLD, "Other"}};
    tables.m_QuestConfigs.questConfigs = {{MissionTargetID::KILL_ENEMY, 15, {0, ItemType::GOLD, Rarity::COMMON, 800}}};
    EXPECT_EQ(tables.GetItemSprite(ItemType::GOLD), "Icon_Gold");
    EXPECT_EQ(tables.GetItemSprite(ItemType::BOX_EPIC), std::nullopt);
    ASSERT_NE(tables.GetDailyQuestConfig(MissionTargetID::KILL_ENEMY), nullptr);
    EXPECT_EQ(tables.GetDailyQuestConfig(MissionTargetID::KILL_ENEMY)->reward.am, 800);
    EXPECT_EQ(tables.GetDailyQuestConfig(MissionTargetID::KILL_BOSS), nullptr);
    EXPECT_EQ(tables.GetSkillConfigData(0), nullptr);
    // A missing row costs 0, so a caller cannot tell from the value alone whether an upgrade is
    // free or not in the table.
    EXPECT_EQ(tables.GetFishUpgradeCost(5), 0);
    EXPECT_EQ(tables.GetIncreaseRateSpeed(5), 0.0f);
}

TEST(GameDataTablesTest, UnknownCountryGetsTheFlagOfRow12) {
    CountryFlagConfig flags;
    EXPECT_EQ(flags.GetCountryFlag("Germany"), "") << "an empty table has no flag";
    for (const std::string_view name : EnumNames<Country>::names) {
        // The optional is read without a check because the name comes from the enum's own list.
        // Each flag carries its country's name, so an expected value shows which row was picked.
        flags.m_CountryFlagList.push_back({*EnumFromName<Country>(name), "Flag_" + std::string(name)});
    }
    EXPECT_EQ(flags.GetCountryFlag("Germany"), "Flag_Germany");
    EXPECT_EQ(flags.GetCountryFlag("VietNam"), "Flag_VietNam");
    EXPECT_EQ(flags.GetCountryFlag("None"), "Flag_None");
    EXPECT_EQ(flags.GetCountryFlag("Atlantis"), "Flag_None");
    // Names are compared with case, so "germany" falls back just like an invented country.
    EXPECT_EQ(flags.GetCountryFlag("germany"), "Flag_None");
}

} // namespace
} // namespace game
