#pragma once
// Reader of the comma-separated text tables (skill, upgrade cost and stat tables).
// There is no quoting: a comma always separates cells. The first line is the header.

#include <map>
#include <string>
#include <vector>

namespace game {

// One data line of a text table, with where each cell came from, for error messages.
struct CSVRow {
    int line = 0;                             // line in the text, from 1 (a CR LF pair ends one line)
    std::map<std::string, std::string> cells; // column name -> cell text
    std::map<std::string, int> columns;       // column name -> column of the cell's first character, from 1
    int cellCount = 0;                        // cells on the line, those beyond the header included
    int pastHeaderColumn = 1;                 // column of the first cell beyond the header, or just past the line's end
};

struct CSVTable {
    std::vector<std::string> header; // column names exactly as written; empty for an empty text
    std::vector<CSVRow> rows;
};

class CSVReader {
public:
    // Rows in line order, each a map from column name to cell text. Lines split at every LF and every CR;
    // a line whose first cell is empty is skipped; cells beyond the header are dropped; leading and
    // trailing double quotes are removed from a cell and every "|" becomes a space.
    static std::vector<std::map<std::string, std::string>> ReadStringData(const std::string& data);

    // The same reading, keeping the header and the position of every cell.
    static CSVTable ReadTable(const std::string& data);
};

} // namespace game
