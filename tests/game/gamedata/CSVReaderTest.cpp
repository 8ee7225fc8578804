/*
 * Fixes the rules by which table text becomes rows, so that a change to the parser cannot quietly
 * alter how the data files are read. One test compares whole results for small texts that each
 * show one rule; the other checks the line and column kept for each cell. The format is simpler
 * than common CSV: quotes are stripped but do not hold a cell together.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "game/gamedata/CSVReader.h"

namespace game {
namespace {

using Row = std::map<std::string, std::string>;

// A row maps header names to cells, so a cell that is absent from a short line differs from one
// that is present but empty.
struct CsvCase {
    const char* name;
    std::string text;
    std::vector<Row> rows;
};

TEST(CSVReaderTest, ReadsRowsAsTheTablesAreWritten) {
    // Lines are split at commas before quotes are stripped: 1,"a,b" gives three cells, the third
    // has no header and is dropped, and the second loses its quote to become a.
    const std::vector<CsvCase> cases = {
        {"empty text", "", {}},
        {"header only", "ID,Name", {}},
        {"header and trailing LF", "ID,Name\n", {}},
        {"one row", "ID,Name\n1,Guppy", {{{"ID", "1"}, {"Name", "Guppy"}}}},
        {"LF, CR and CR LF all end lines", "ID\n1\r2\r\n3", {{{"ID", "1"}}, {{"ID", "2"}}, {{"ID", "3"}}}},
        {"empty first cell skips the line", "ID,Name\n,comment, with commas\n2,Koi", {{{"ID", "2"}, {"Name", "Koi"}}}},
        {"extra cells are dropped", "ID,Name\n1,Guppy,extra,more", {{{"ID", "1"}, {"Name", "Guppy"}}}},
        {"short line keeps only its cells", "ID,Name,Tier\n1,Guppy", {{{"ID", "1"}, {"Name", "Guppy"}}}},
        {"quotes stripped, bar becomes space", "ID,Name\n1,\"Iron|Shell\"", {{{"ID", "1"}, {"Name", "Iron Shell"}}}},
        {"every leading and trailing quote goes", "ID,Name\n1,\"\"Koi\"\"", {{{"ID", "1"}, {"Name", "Koi"}}}},
        {"quotes do not protect commas", "ID,Name\n1,\"a,b\"", {{{"ID", "1"}, {"Name", "a"}}}},
        {"cells are not trimmed", "ID,Name\n1, Koi ", {{{"ID", "1"}, {"Name", " Koi "}}}},
        {"header cells are not trimmed", "ID, Name\n1,Koi", {{{"ID", "1"}, {" Name", "Koi"}}}},
        {"empty middle cell kept", "ID,Name,Tier\n1,,3", {{{"ID", "1"}, {"Name", ""}, {"Tier", "3"}}}},
    };
    for (const CsvCase& c : cases) {
        EXPECT_EQ(CSVReader::ReadStringData(c.text), c.rows) << c.name;
    }
}

TEST(CSVReaderTest, RowsRememberLineAndColumnOfEachCell) {
    // CR LF counts as one line break for line numbers; columns count characters, not bytes.
    const CSVTable table = CSVReader::ReadTable("ID,Name,Lv1\r\n,comment\r\n7,Cá,2.5\r\n");
    // Fatal on purpose, because the checks below index the first row.
    ASSERT_EQ(table.rows.size(), 1u);
    EXPECT_EQ(table.header, (std::vector<std::string>{"ID", "Name", "Lv1"}));
    EXPECT_EQ(table.rows[0].line, 3);
    EXPECT_EQ(table.rows[0].columns.at("ID"), 1);
    EXPECT_EQ(table.rows[0].columns.at("Name"), 3);
    // The á takes two bytes in UTF-8; counting bytes would put this cell at column 7.
    EXPECT_EQ(table.rows[0].columns.at("Lv1"), 6);
}

} // namespace
} // namespace game
