// A text table refuses a row whose cells do not line up with the header, at the row.

#include <gtest/gtest.h>

#include <string>

#include "engine/platform/DataError.h"
#include "game/gamedata/TextTable.h"

namespace game {
namespace {

TEST(TextTableTest, RowsWithMoreOrFewerCellsThanTheHeaderAreRefusedAtTheRow) {
    const struct {
        const char* name;
        const char* text;
        int line;
        int column;
        const char* message;
    } cases[] = {
        {"decimal comma", "Level,MP,Speed\n1,0.00,0.00\n2,0,05,0.02\n", 3, 8, "the row has 4 cells, the header 3"},
        {"missing cell", "Level,Cost\n1,100\n2\n", 3, 2, "the row has 1 cells, the header 2"},
        {"trailing comma", "Level,Cost\r\n1,100,\r\n", 2, 7, "the row has 3 cells"},
    };
    for (const auto& c : cases) {
        try {
            TextTable(c.text, "t.csv");
            ADD_FAILURE() << c.name;
        } catch (const engine::DataError& error) {
            EXPECT_EQ(error.Line(), c.line) << c.name << ": " << error.what();
            EXPECT_EQ(error.Column(), c.column) << c.name << ": " << error.what();
            EXPECT_NE(error.Message().find(c.message), std::string::npos) << c.name << ": " << error.what();
        }
    }
    // Comment rows (an empty first cell) may hold anything, commas included.
    const TextTable table("Level,Cost\n,a note, with commas, and more\n1,100\n", "t.csv");
    ASSERT_EQ(table.Rows().size(), 1u);
    EXPECT_EQ(table.Rows()[0].GetInt("Cost"), 100);
}

} // namespace
} // namespace game
