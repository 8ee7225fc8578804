/*
 * Turns RegularFile::Read's empty result into a DataError, so callers never check for one.
 */
#include "engine/platform/DataFile.h"

#include "engine/platform/DataError.h"
#include "engine/platform/RegularFile.h"

namespace engine {

std::string ReadDataFile(const std::filesystem::path& file) {
    // Without the move, returning `*text` would copy the whole content.
    if (auto text = RegularFile::Read(file)) return std::move(*text);
    throw DataError(file.string(), 0, 0, "cannot open the file");
}

} // namespace engine
