/*
 * Turns comma-separated text into rows whose cells are read by column name and converted on
 * demand. The constructor takes the parsed rows over from CSVReader and rejects one whose cell
 * count differs from the header's. A loader then calls RequireColumns, so that a wrong header is
 * reported before any cell is read. The typed getters build on GetText, and their errors go
 * through Fail, which adds source, line and column.
 */
#include "game/gamedata/TextTable.h"

#include <algorithm>

#include "engine/platform/DataError.h"
#include "game/gamedata/NumberText.h"

namespace game {

// Keeps only the address of the source name, so a row, or a copy of one, must not outlive the
// table that owns the string.
TextTableRow::TextTableRow(const std::string& source, CSVRow row) : m_Source(&source), m_Row(std::move(row)) {}

void TextTableRow::Fail(const std::string& column, const std::string& message) const {
    // A column this row does not know has no position of its own, so the error points at column 1
    // of the row's line.
    const auto found = m_Row.columns.find(column);
    throw engine::DataError(*m_Source, m_Row.line, found == m_Row.columns.end() ? 1 : found->second, message);
}

const std::string& TextTableRow::GetText(const std::string& column) const {
    const auto found = m_Row.cells.find(column);
    if (found == m_Row.cells.end()) Fail(column, "the row has no cell in column \"" + column + "\"");
    return found->second;
}

int TextTableRow::GetInt(const std::string& column) const {
    const std::string& text = GetText(column);
    const auto value = ParseInt(text);
    // Fail always throws, so the dereference below is reached only with a parsed value.
    if (!value) Fail(column, "column \"" + column + "\": \"" + text + "\" is not a whole number");
    return *value;
}

float TextTableRow::GetFloat(const std::string& column) const {
    const std::string& text = GetText(column);
    const auto value = ParseFloat(text);
    if (!value) Fail(column, "column \"" + column + "\": \"" + text + "\" is not a number (use \".\" as decimal mark)");
    return *value;
}

int TextTableRow::GetInt(const std::string& column, int min, int max) const {
    const int value = GetInt(column);
    if (value < min || value > max)
        Fail(column, "column \"" + column + "\": " + std::to_string(value) + " is out of range (" +
                         std::to_string(min) + " to " + std::to_string(max) + ")");
    return value;
}

float TextTableRow::GetFloat(const std::string& column, float min, float max) const {
    const float value = GetFloat(column);
    // Written as a negated "inside" test because comparisons with NaN are false: NaN fails here,
    // while "value < min || value > max" would let it pass.
    if (!(value >= min && value <= max))
        Fail(column, "column \"" + column + "\": " + FormatGeneral(value) + " is out of range (" + FormatGeneral(min) +
                         " to " + FormatGeneral(max) + ")");
    return value;
}

TextTable::TextTable(const std::string& text, std::string source) : m_Source(std::move(source)) {
    CSVTable table = CSVReader::ReadTable(text);
    m_Header = std::move(table.header);
    m_Rows.reserve(table.rows.size());
    for (CSVRow& row : table.rows) {
        const int expected = static_cast<int>(m_Header.size());
        if (row.cellCount != expected) {
            throw engine::DataError(m_Source, row.line, row.pastHeaderColumn,
                                    "the row has " + std::to_string(row.cellCount) + " cells, the header " +
                                        std::to_string(expected) + " (a comma inside a number splits it)");
        }
        // Passes the member m_Source, not the parameter, which was moved from and dies with the
        // constructor.
        m_Rows.emplace_back(m_Source, std::move(row));
    }
}

void TextTable::RequireColumns(std::initializer_list<std::string_view> columns) const {
    for (const std::string_view column : columns) {
        const auto count = std::count(m_Header.begin(), m_Header.end(), column);
        // A repeated name is refused as well as a missing one, since a lookup by name could not
        // tell the two columns apart.
        if (count == 1) continue;
        std::string header;
        for (const std::string& name : m_Header) header += (header.empty() ? "\"" : ", \"") + name + "\"";
        const std::string problem = count == 0 ? "missing column \"" : "repeated column \"";
        throw engine::DataError(m_Source, 1, 1, problem + std::string(column) + "\" (header: " + header + ")");
    }
}

} // namespace game
