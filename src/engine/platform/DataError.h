#pragma once

#include <stdexcept>
#include <string>

namespace engine {

/// A fault in a file the game reads (a data table, a script, a stored record). Line and column count
/// from 1; 0 means the fault concerns the whole file (for example a missing file). what() reads
/// "file:line:column: message".
class DataError : public std::runtime_error {
public:
    DataError(std::string file, int line, int column, std::string message);

    const std::string& File() const { return m_File; }
    int Line() const { return m_Line; }
    int Column() const { return m_Column; }
    const std::string& Message() const { return m_Message; }

private:
    std::string m_File;
    int m_Line;
    int m_Column;
    std::string m_Message;
};

} // namespace engine
