/*
 * Turns comma-separated text into rows keyed by column name, with positions kept for error
 * messages. ReadTable splits the text into lines and each line into cells, takes the first line as
 * header, and pairs later cells with it by index. Lines and cells are views into the caller's
 * string until the row copies them. ReadStringData runs the same pass and keeps only the cell
 * maps.
 */
#include "game/gamedata/CSVReader.h"

#include <string_view>

namespace game {

namespace {

struct Line {
    std::string_view text;
    int number;
};

// Splits at every LF and every CR, as the tables are read; numbers count a CR LF pair as one line break,
// as an editor shows them.
std::vector<Line> SplitLines(std::string_view data) {
    std::vector<Line> lines;
    std::size_t start = 0;
    int number = 1;
    for (std::size_t i = 0; i < data.size(); ++i) {
        const char c = data[i];
        if (c != '\n' && c != '\r') continue;
        lines.push_back({data.substr(start, i - start), number});
        const bool crBeforeLf = c == '\r' && i + 1 < data.size() && data[i + 1] == '\n';
        if (!crBeforeLf) ++number;
        start = i + 1;
    }
    // The rest after the last break is added even when empty, so there is at least one line.
    lines.push_back({data.substr(start), number});
    return lines;
}

struct Cell {
    std::string_view text;
    int column;
};

int CodePointsIn(std::string_view text) {
    int count = 0;
    for (const char c : text) {
        // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so a two-byte "é"
        // counts as one column.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
    }
    return count;
}

// Columns are counted as the line is walked, so a line of any length is split in one pass.
std::vector<Cell> SplitCells(std::string_view line) {
    std::vector<Cell> cells;
    std::size_t start = 0;
    int column = 1;
    while (true) {
        const std::size_t comma = line.find(',', start);
        const std::string_view text =
            line.substr(start, comma == std::string_view::npos ? line.size() - start : comma - start);
        cells.push_back({text, column});
        // Returning after the push means an empty line yields one empty cell, and "a," yields "a"
        // and an empty cell.
        if (comma == std::string_view::npos) return cells;
        // The extra 1 is the comma: in "ab,c" the second cell starts at column 1 + 2 + 1 = 4.
        column += CodePointsIn(text) + 1;
        start = comma + 1;
    }
}

// Strips quotes only at the two ends; those inside the text stay.
std::string CleanCell(std::string_view cell) {
    while (!cell.empty() && cell.front() == '"') cell.remove_prefix(1);
    while (!cell.empty() && cell.back() == '"') cell.remove_suffix(1);
    std::string text(cell);
    for (char& c : text) {
        if (c == '|') c = ' ';
    }
    return text;
}

} // namespace

CSVTable CSVReader::ReadTable(const std::string& data) {
    CSVTable table;
    if (data.empty()) return table;
    const std::vector<Line> lines = SplitLines(data);
    for (const Cell& cell : SplitCells(lines.front().text)) table.header.emplace_back(cell.text);
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::vector<Cell> cells = SplitCells(lines[i].text);
        // Also drops the empty piece between CR and LF. The test sees the raw text, so a cell
        // holding just two quotes is not skipped.
        if (cells.front().text.empty()) continue;
        CSVRow row;
        row.line = lines[i].number;
        row.cellCount = static_cast<int>(cells.size());
        // With two header columns, "a,b,c" gives 5, where "c" starts, and "a" gives 2, just past
        // its end.
        row.pastHeaderColumn = cells.size() > table.header.size()
                                   ? cells[table.header.size()].column
                                   : cells.back().column + CodePointsIn(cells.back().text);
        // A short line leaves its missing columns out of both maps; when a header name repeats,
        // the later cell wins.
        for (std::size_t j = 0; j < cells.size() && j < table.header.size(); ++j) {
            row.cells[table.header[j]] = CleanCell(cells[j].text);
            row.columns[table.header[j]] = cells[j].column;
        }
        table.rows.push_back(std::move(row));
    }
    return table;
}

std::vector<std::map<std::string, std::string>> CSVReader::ReadStringData(const std::string& data) {
    std::vector<std::map<std::string, std::string>> rows;
    // The loop keeps the temporary table alive, so the cell maps can be moved out instead of
    // copied.
    for (CSVRow& row : ReadTable(data).rows) rows.push_back(std::move(row.cells));
    return rows;
}

} // namespace game
