/*
 * Reads a file's bytes unchanged into a string and reports a failed open or read as a DataError
 * with line and column 0.
 */
#include "game/gamedata/DataFile.h"

#include <fstream>
#include <sstream>

#include "game/gamedata/DataError.h"

namespace game {

std::string ReadDataFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw DataError(file.string(), 0, 0, "cannot open the file");
    std::ostringstream text;
    // An empty file inserts nothing, which sets the fail bit of `text` alone, so the result is an
    // empty string and not an error.
    text << in.rdbuf();
    if (in.bad()) throw DataError(file.string(), 0, 0, "cannot read the file");
    return text.str();
}

} // namespace game
