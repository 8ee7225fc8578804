#pragma once
// Whole-value entry points for stored records and small JSON texts. They read through JsonDocument, so
// every JSON text the game reads meets the same limits and reports faults as a DataError with a place.
#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/DataError.h"

namespace engine {

/// Parses `text`; nullopt when it is not JSON the game accepts.
std::optional<nlohmann::json> TryParseJson(std::string_view text);

/// Parses `text` into a record through its from_json; nullopt when the text is not JSON or does not
/// have the record's members and value kinds.
template <class T>
std::optional<T> TryParseAs(std::string_view text) {
    const auto value = TryParseJson(text);
    if (!value) return std::nullopt;
    try {
        return value->get<T>();
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

/// Parses `text`; throws DataError naming `what` (e.g. a key or file name), the place and the reason.
nlohmann::json ParseJson(std::string_view text, std::string_view what);

/// Reads and parses a file; throws DataError naming the file when it cannot be read or parsed.
nlohmann::json ReadJsonFile(const std::filesystem::path& file);

/// Writes `value` with `indent` spaces (negative: one line). The file is replaced only once the new
/// text is fully written, so a failed write leaves the old file whole. Throws DataError on failure.
void WriteJsonFile(const std::filesystem::path& file, const nlohmann::json& value, int indent = 2);

} // namespace engine
