/*
 * Checks the skill table from its text to what the player reads: parsing the rows, choosing a
 * value by star, putting it into the description, and reporting bad rows. The text and its source
 * name go into the list's fields first, then Load() parses them; the errors name that source as
 * their file. Everything runs on strings in memory.
 */
#include <gtest/gtest.h>

#include "engine/platform/DataError.h"
#include "game/gamedata/SkillConfigList.h"

namespace game {
namespace {

constexpr const char* kHeader = "ID,Name,TargetCount,GameText,Sprite,Lv1,Lv2,Lv3,Lv4,Lv5\n";

SkillConfigList Parse(const std::string& rows) {
    SkillConfigList list;
    list.textData = kHeader + rows;
    list.textSource = "skills.csv";
    list.Load();
    return list;
}

TEST(SkillConfigTest, LoadsRowsAndReadsOddLevelColumnsByStar) {
    const SkillConfigList list =
        Parse("2,Battle|Guard,3,102,Fish_3_lv_3,1,2,3.5,4,5\n,comment\n9,Star Glide,6,109,Icon,0.5,0,1.25,0,2\n");
    // Three lines go in and two skills come out, because a row with an empty first cell is a
    // comment.
    ASSERT_EQ(list.skillList.size(), 2u);
    const SkillConfigDatas* guard = list.GetSkillConfigData(2);
    ASSERT_NE(guard, nullptr);
    // The table writes a space in a name as "|".
    EXPECT_EQ(guard->skillName, "Battle Guard");
    EXPECT_EQ(guard->targetCollect, 3);
    EXPECT_EQ(guard->textDesID, 102);
    EXPECT_EQ(guard->levelValues, (std::vector<float>{1, 2, 3.5f, 4, 5}));
    struct Case {
        int level;
        float value;
    };
    // Columns 2 and 4 never reach a skill; any other level reads column 1.
    for (const Case c : {Case{1, 1}, Case{2, 3.5f}, Case{3, 5}, Case{0, 1}, Case{4, 1}, Case{-1, 1}}) {
        // Stars 1, 2 and 3 read indexes 0, 2 and 4, that is 2 × (level - 1): star 2 gives index 2,
        // which holds 3.5.
        EXPECT_EQ(guard->GetValueByLevel(c.level), c.value) << "level " << c.level;
    }
    EXPECT_EQ(list.GetSkillConfigData(7), nullptr);
    // The lookup returns the name it was given if some row uses it, so it tells whether the sprite
    // belongs to a skill.
    EXPECT_EQ(list.GetSkillSprite("Icon"), "Icon");
    EXPECT_EQ(list.GetSkillSprite("Missing"), std::nullopt);
}

TEST(SkillConfigTest, DescriptionShowsTheValueInGeneralForm) {
    struct Case {
        const char* format;
        float value;
        const char* text;
    };
    // Numbers appear without trailing zeros or an exponent, and in short form: 0.1f shows as 0.1
    // although a float cannot hold it exactly. Each {0} in the text is replaced.
    const Case cases[] = {
        {"Shield for {0} seconds.", 25.0f, "Shield for 25 seconds."},
        {"{0}% faster", 1.5f, "1.5% faster"},
        {"{0}", 0.1f, "0.1"},
        {"{0}", 12.5f, "12.5"},
        {"{0}", 1000000.0f, "1000000"},
        {"{0} and {0}", 3.0f, "3 and 3"},
        {"No number here.", 7.0f, "No number here."},
        {"", 7.0f, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(SkillConfigDatas::FormatDescription(c.format, c.value), c.text) << c.format;
}

TEST(SkillConfigTest, BadRowsReportFileLineAndColumn) {
    struct Case {
        const char* name;
        std::string text;
        int line;
        int column;
        const char* fragment;
    };
    const Case cases[] = {
        {"bad float", std::string(kHeader) + "1,A,0,101,Icon,1,2,x3,4,5\n", 2, 20, "\"x3\" is not a number"},
        {"short row", std::string(kHeader) + "1,A,0,101,Icon,1,2,3,4\n", 2, 23, "the row has 9 cells, the header 10"},
        {"bad integer", std::string(kHeader) + ",c\n1,A,2.5,101,Icon,1,2,3,4,5\n", 3, 5,
         "\"2.5\" is not a whole number"},
        {"repeated id", std::string(kHeader) + "1,A,0,1,I,1,2,3,4,5\r\n1,B,0,1,I,1,2,3,4,5\r\n", 3, 1,
         "repeated skill ID 1"},
        {"missing column", "ID,Name,TargetCount,GameText,Sprite,Lv1,Lv2,Lv3,Lv4\n1,A,0,1,I,1,2,3,4\n", 1, 1,
         "missing column \"Lv5\""},
        {"empty table", "", 1, 1, "missing column \"ID\""},
    };
    for (const Case& c : cases) {
        SkillConfigList list;
        list.textData = c.text;
        list.textSource = "skills.csv";
        try {
            list.Load();
            // Reached only if Load() accepts the bad text. The failure is not fatal, so the
            // remaining cases still run.
            ADD_FAILURE() << c.name << ": no error";
        } catch (const engine::DataError& error) {
            EXPECT_EQ(error.File(), "skills.csv") << c.name;
            EXPECT_EQ(error.Line(), c.line) << c.name;
            EXPECT_EQ(error.Column(), c.column) << c.name;
            EXPECT_NE(error.Message().find(c.fragment), std::string::npos) << c.name << ": " << error.what();
        }
    }
}

} // namespace
} // namespace game
