#pragma once
#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

/// A JSON text or file that could not be read; the message names what and where.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Parses `text`; nullopt when it is not JSON.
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

/// Parses `text`; throws JsonError naming `what` (e.g. a key or file name) and the parser's reason.
nlohmann::json ParseJson(std::string_view text, std::string_view what);

/// Reads and parses a file; throws JsonError naming the file when it cannot be read or parsed.
nlohmann::json ReadJsonFile(const std::filesystem::path& file);

/// Writes `value` with `indent` spaces (negative: one line). The file is replaced only once the new
/// text is fully written, so a failed write leaves the old file whole. Throws JsonError on failure.
void WriteJsonFile(const std::filesystem::path& file, const nlohmann::json& value, int indent = 2);

} // namespace engine
