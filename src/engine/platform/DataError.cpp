/*
 * Base classes are initialised first, so Describe reads file and message before the members move
 * them away.
 */
#include "engine/platform/DataError.h"

namespace engine {

namespace {

std::string Describe(const std::string& file, int line, int column, const std::string& message) {
    std::string text = file;
    if (line > 0) {
        text += ":" + std::to_string(line);
        if (column > 0) text += ":" + std::to_string(column);
    }
    return text + ": " + message;
}

} // namespace

DataError::DataError(std::string file, int line, int column, std::string message)
    : std::runtime_error(Describe(file, line, column, message)), m_File(std::move(file)), m_Line(line),
      m_Column(column), m_Message(std::move(message)) {}

} // namespace engine
