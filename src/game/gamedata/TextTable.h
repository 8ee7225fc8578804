#pragma once
// A comma-separated table read from a named source, with typed cell access that reports a bad cell
// as a engine::DataError at its line and column.

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "game/gamedata/CSVReader.h"

namespace game {

class TextTableRow {
public:
    TextTableRow(const std::string& source, CSVRow row);

    int Line() const { return m_Row.line; }
    const std::string& GetText(const std::string& column) const;
    int GetInt(const std::string& column) const;
    float GetFloat(const std::string& column) const;
    // The cell within [min, max], the range the game can play; any other fails naming the range.
    int GetInt(const std::string& column, int min, int max) const;
    float GetFloat(const std::string& column, float min, float max) const;
    [[noreturn]] void Fail(const std::string& column, const std::string& message) const;

private:
    const std::string* m_Source;
    CSVRow m_Row;
};

class TextTable {
public:
    // A data row with more or fewer cells than the header is a DataError at that row: a decimal comma
    // typed in a number would otherwise shift every later cell.
    TextTable(const std::string& text, std::string source);

    // Every named column must appear in the header, once; otherwise a engine::DataError at the header.
    void RequireColumns(std::initializer_list<std::string_view> columns) const;
    const std::string& Source() const { return m_Source; }
    const std::vector<TextTableRow>& Rows() const { return m_Rows; }
    const std::vector<std::string>& Header() const { return m_Header; }

    TextTable(const TextTable&) = delete;
    TextTable& operator=(const TextTable&) = delete;

private:
    std::string m_Source;
    std::vector<std::string> m_Header;
    std::vector<TextTableRow> m_Rows;
};

} // namespace game
