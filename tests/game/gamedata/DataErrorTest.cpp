// A broken or missing data file stops loading with one message naming the file, line and column.

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/DataError.h"
#include "engine/platform/DataFile.h"
#include "engine/platform/JsonDocument.h"
#include "game/gamedata/GameData.h"
#include "game/gamedata/GameDataTables.h"
#include "game/gamedata/SkinManager.h"
#include "app/DataCheck.h"

namespace game {
namespace {

namespace fs = std::filesystem;

const fs::path kDataDir = fs::path(FINBLADE_TEST_DATA_DIR) / "data";

// A private copy of the shipped data that a test may break.
class DataCopyTest : public ::testing::Test {
protected:
    // Makes a fresh copy of the data. The folder name holds the test name and process id so that
    // tests running side by side do not share it, and leftovers are cleared before copying. Tests
    // that loop over cases call this again to get unbroken files.
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_Root = fs::temp_directory_path() /
                 ("finblade_gamedata_" + std::string(info->name()) + "_" + std::to_string(::getpid()));
        fs::remove_all(m_Root);
        fs::create_directories(m_Root);
        fs::copy(kDataDir, m_Root / "data", fs::copy_options::recursive);
    }
    // Removing a folder that is already gone is no error, so a test may call this itself before
    // the framework does.
    void TearDown() override { fs::remove_all(m_Root); }

    fs::path Data() const { return m_Root / "data"; }

    // Replaces the first occurrence of `from` in a data file.
    void Edit(const std::string& file, const std::string& from, const std::string& to) {
        // Only the first match is changed, so `from` must be long enough to hit the intended
        // place. If it is not found, the assertion leaves this function but not the calling test,
        // which goes on with the file unchanged.
        std::string text = engine::ReadDataFile(Data() / file);
        const std::size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        text.replace(at, from.size(), to);
        // The temporary stream closes at the end of this statement, so the new text is on disk
        // before anything reads it. Binary mode keeps the line ends as they were.
        std::ofstream(Data() / file, std::ios::binary) << text;
    }

    // Where `fragment` starts in a data file, as line and column.
    std::pair<int, int> Find(const std::string& file, const std::string& fragment) const {
        // The fragment must occur in the file, and its first occurrence counts. Call this after
        // Edit, since an edit can shift columns.
        const std::string text = engine::ReadDataFile(Data() / file);
        const std::size_t at = text.find(fragment);
        int line = 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(at), '\n'));
        // For the d in "ab\ncd" the offset is 4 and the last line break is at 2, so the line
        // starts at 3 and the column is 2. Columns are counted in bytes here, which matches a
        // count in characters as long as the text before the fragment on that line is plain ASCII.
        const std::size_t lineStart = text.rfind('\n', at);
        const int column = static_cast<int>(at - (lineStart == std::string::npos ? 0 : lineStart + 1)) + 1;
        return {line, column};
    }

    // Loads the tables and then the skins, which take a pointer to the tables, and returns the
    // first error thrown. A change that only the skins object to is therefore reported only if the
    // tables load.
    engine::DataError LoadError() const {
        try {
            GameDataTables tables;
            tables.Load(Data());
            SkinTables skins;
            skins.Load(Data(), &tables);
        } catch (const engine::DataError& error) {
            return error;
        }
        // Reached when nothing was thrown. The failure is recorded without ending the test, and an
        // empty error is returned so that the caller has something to compare.
        ADD_FAILURE() << "the data loaded without error";
        return engine::DataError("", 0, 0, "");
    }

    fs::path m_Root;
};

// The baseline for the tests below: with the untouched copy loading, an error after an edit comes
// from that edit.
TEST_F(DataCopyTest, TheShippedCopyLoads) {
    GameDataTables tables;
    EXPECT_NO_THROW(tables.Load(Data()));
}

TEST_F(DataCopyTest, MalformedFilesAreReportedWhereTheFaultIs) {
    // One fault: `from` is replaced by `to` in the file, and the error must then point at the
    // start of `at` and contain `fragment` in its message.
    struct Case {
        const char* name;
        const char* file;
        const char* from;
        const char* to;
        // Often longer than the bad value alone, because the first match is used: a bare "3,"
        // could be found earlier in the file.
        const char* at; // the text the error must point at, after the edit
        const char* fragment;
    };
    // Some edits are easy to misread. The bad number in the text table swaps the digit 0 of 20 for
    // a capital O. The speed rate 1e30 is reported as 1000000015047466219876688855040 because that
    // is the nearest value a float can hold.
    const Case cases[] = {
        {"JSON syntax", "maps.json", "\"m_MaxCharacter\": 10,", "\"m_MaxCharacter\": 10 ],", "],", "syntax error"},
        {"rule broken", "maps.json", "\"m_MaxCharacter\": 12", "\"m_MaxCharacter\": 3",
         "3, \"m_EnemyCanAttackPlayer\": 5", "at least 5"},
        {"misspelt member", "fish.json", "\"m_Rarity\": \"EPIC\"", "\"m_Rarty\": \"EPIC\"", "\"EPIC\"",
         "unknown member \"m_Rarty\""},
        {"unknown enumeration name", "weapons.json", "\"LEGEND\"", "\"LEGENDARY\"", "\"LEGENDARY\"",
         "not one of COMMON"},
        {"bad number in a text table", "fish_skills.csv", "Fin Burst,8,107,Fish_8_lv_3,20,",
         "Fin Burst,8,107,Fish_8_lv_3,2O,", "2O,", "not a number"},
        {"repeated level", "upgrade_stats.csv", "\n7,", "\n6,", "6,0.30", "repeated level 6"},
        {"recipe from the wrong tier", "fish.json", "\"m_IDOutput\": 15, \"m_IDInput1\": 8",
         "\"m_IDOutput\": 15, \"m_IDInput1\": 1", "1, \"m_IDInput2\": 12", "one tier below"},
        {"price beyond any purse", "fish.json", "\"m_UnlockCost\": 2500,", "\"m_UnlockCost\": 99999999999,",
         "99999999999,", "number out of range"},
        {"negative price", "weapons.json", "\"m_UnlockCost\": 2000,", "\"m_UnlockCost\": -5,", "-5,",
         "-5 is out of range (0 to 100000000)"},
        {"speed rate beyond play", "upgrade_stats.csv", "\n60,2.95,1.18", "\n60,2.95,1e30", "1e30",
         "1000000015047466219876688855040 is out of range (0 to 10)"},
        {"skill value beyond play", "fish_skills.csv", "Fin Burst,8,107,Fish_8_lv_3,20,",
         "Fin Burst,8,107,Fish_8_lv_3,-20,", "-20,", "is out of range (0 to 1000)"},
        {"fish with another fish's skill", "fish.json", "\"m_SkillID\": 6,", "\"m_SkillID\": 7,",
         "7, \"m_SkillName\": \"Blood", "skill i - 1"},
        {"quest reward no claim can pay", "daily_quests.json", "\"it\": \"GEM\", \"ra\": \"COMMON\", \"am\": 20",
         "\"it\": \"BOX_RARE\", \"ra\": \"COMMON\", \"am\": 20", "\"BOX_RARE\", \"ra\": \"COMMON\", \"am\": 20",
         "a quest pays GOLD"},
        {"box row of a kind with no counter", "loot_boxes.json",
         "\"it\": \"GEM\", \"ra\": \"COMMON\", \"am\": 1}, \"minValue\": 2",
         "\"it\": \"BOX_BOUNTY\", \"ra\": \"COMMON\", \"am\": 1}, \"minValue\": 2", "\"BOX_BOUNTY\"", "only GOLD, GEM"},
        {"empty amount range", "loot_boxes.json", "\"minValue\": 1, \"maxValue\": 4, \"chance\": 25",
         "\"minValue\": 4, \"maxValue\": 4, \"chance\": 25", "4, \"chance\": 25", "must be above minValue"},
        {"box without rewards", "loot_boxes.json", "\"totalReward\": 3", "\"totalReward\": 0", "0,",
         "a box gives 1 to"},
        {"bounty of a kind the match does not report", "bounty_quest.json", "\"requireItem\": \"SUSHI\"",
         "\"requireItem\": \"GEM\"", "\"GEM\"", "a bounty asks for"},
        {"bounty size that pays nothing", "bounty_quest.json", "\"rewardScale\": 1.25", "\"rewardScale\": -1.25",
         "-1.25", "must be above 0"},
        {"free refill paying another kind", "preads_refills.json", "\"it\": \"GEM\", \"ra\": \"COMMON\", \"am\": 25",
         "\"it\": \"GOLD\", \"ra\": \"COMMON\", \"am\": 25", "\"GOLD\", \"ra\": \"COMMON\", \"am\": 25}",
         "this refill pays GEM"},
        {"free refill that can never be claimed", "preads_refills.json", "\"max\": 5", "\"max\": 0",
         "0, \"refillTime\": 3600", "0 is out of range (1 to 1000000)"},
        {"free refill that never returns", "preads_refills.json", "\"refillTime\": 3600", "\"refillTime\": 0",
         "0},\n  \"m_FreePreAdsGem", "0 is out of range (1 to 604800)"},
    };
    for (const Case& c : cases) {
        // The framework has already run this once; running it again for each case throws away the
        // previous edit, so that a case meets its own fault and no other.
        SetUp();
        Edit(c.file, c.from, c.to);
        const engine::DataError error = LoadError();
        const auto [line, column] = Find(c.file, c.at);
        EXPECT_EQ(error.File(), (Data() / c.file).string()) << c.name;
        EXPECT_EQ(error.Line(), line) << c.name << ": " << error.what();
        EXPECT_EQ(error.Column(), column) << c.name << ": " << error.what();
        EXPECT_NE(error.Message().find(c.fragment), std::string::npos) << c.name << ": " << error.what();
        TearDown();
    }
}

TEST_F(DataCopyTest, MissingFilesAndTextsNameTheFile) {
    fs::remove(Data() / "weapons.json");
    engine::DataError error = LoadError();
    EXPECT_EQ(error.File(), (Data() / "weapons.json").string());
    // A file that cannot be opened has no position to report, so the line is 0.
    EXPECT_EQ(error.Line(), 0);
    EXPECT_NE(std::string(error.what()).find("weapons.json: cannot open the file"), std::string::npos) << error.what();

    engine::SceneManager scenes;
    engine::GameObject& services = scenes.CreateGameObject("services");
    // The weapons file is still missing. The error has to escape from adding the components and
    // must not be swallowed there; which of the two throws is left open.
    EXPECT_THROW(
        {
            services.AddComponent<GameData>(Data(), nullptr);
            services.AddComponent<SkinManager>(Data());
        },
        engine::DataError)
        << "the start-up sees the fault";

    // Renumbering the text leaves the JSON valid but takes id 118 away. The weapons file has not
    // been put back, so this also relies on the texts being checked before the weapons.
    Edit("Texts/VI.json", "{\"id\": 118,", "{\"id\": 1180,");
    error = LoadError();
    EXPECT_EQ(error.File(), (Data() / "Texts" / "VI.json").string());
    EXPECT_NE(error.Message().find("no text with id 118"), std::string::npos) << error.what();
}

// Adds a copy of the assets, because the data check also looks up the pictures that the tables and
// the code name.
class DataCheckTest : public DataCopyTest {
protected:
    void SetUp() override {
        // The base must run first: it empties the root folder and would delete assets copied
        // earlier.
        DataCopyTest::SetUp();
        fs::copy(fs::path(FINBLADE_TEST_DATA_DIR) / "assets", m_Root / "assets", fs::copy_options::recursive);
    }
    fs::path Sprite(const std::string& name) const { return m_Root / "assets" / "sprites" / (name + ".svg"); }

    // Runs the check on data expected to fail and returns its report. Exactly one line break is
    // required, so a checker that went on to list further faults would fail here.
    std::string Check() const {
        std::ostringstream report;
        EXPECT_FALSE(CheckData(Data(), m_Root / "assets", report)) << report.str();
        const std::string message = report.str();
        EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << "one message: " << message;
        return message;
    }
};

TEST_F(DataCheckTest, PassesWhenEveryTableParsesAndEveryNameResolves) {
    // Calls CheckData directly, since the helper above expects a failure.
    std::ostringstream report;
    EXPECT_TRUE(CheckData(Data(), m_Root / "assets", report)) << report.str();
    EXPECT_NE(report.str().find("20 fish, 12 weapons"), std::string::npos) << report.str();
}

TEST_F(DataCheckTest, StopsAtTheFirstFault) {
    fs::remove(Sprite("Weapon_7_Level_2"));
    std::string message = Check();
    EXPECT_NE(message.find("weapons.json:"), std::string::npos) << message;
    EXPECT_NE(message.find("Weapon_7_Level_2.svg"), std::string::npos) << message;

    // Puts the removed picture back so that the next report can come only from the edit to the
    // fish table.
    fs::copy(fs::path(FINBLADE_TEST_DATA_DIR) / "assets" / "sprites" / "Weapon_7_Level_2.svg",
             Sprite("Weapon_7_Level_2"));
    Edit("fish.json", "[0, 100, 125,", "[0, 100, 126,");
    message = Check();
    EXPECT_NE(message.find("differs from"), std::string::npos) << message;
}

TEST_F(DataCheckTest, SpritesAreParsedAsTheGameDrawsThem) {
    // The ratio is tested at both ends: 10000 by 10 is 1000 times as wide as high, 10 by 1000 only
    // a hundredth. The 100000 by 50000 picture has a harmless ratio of 2 and so fails for its size
    // alone.
    const struct {
        const char* sprite;
        const char* content;
        const char* fault;
    } cases[] = {
        {"Heart", "not a picture", "not an SVG with a size"},
        {"Bg_Far", "<svg viewBox=\"0 0 10000 10\"></svg>", "times as wide as high"},
        {"Bg_Mid", "<svg viewBox=\"0 0 100000 50000\"></svg>", "no size to draw"},
        {"Star", "<svg viewBox=\"0 0 10 1000\"></svg>", "times as wide as high"},
    };
    for (const auto& c : cases) {
        // This is the override, so data and assets are both copied afresh and the picture spoilt
        // by the previous case is whole again.
        SetUp();
        std::ofstream(Sprite(c.sprite)) << c.content;
        const std::string message = Check();
        EXPECT_NE(message.find(Sprite(c.sprite).string()), std::string::npos) << message;
        EXPECT_NE(message.find(c.fault), std::string::npos) << message;
        TearDown();
    }
}

TEST_F(DataCheckTest, NamesTheCodeAsksForMustResolve) {
    // The name of this picture is looked for in the source code, so the report must give the
    // source file that refers to it.
    fs::remove(Sprite("Indicator_Arrow"));
    const std::string message = Check();
    // The expected text stops at the colon after the source file, so moving the reference to
    // another line there does not break the test.
    EXPECT_NE(message.find(Sprite("Indicator_Arrow").string() +
                           ": sprite \"Indicator_Arrow\" is referred to by src/engine/ui/OffscreenIndicator.cpp:"),
              std::string::npos)
        << message;
    EXPECT_NE(message.find("but never defined"), std::string::npos) << message;
}

} // namespace
} // namespace game
