/*
 * Thin wrappers that send reading through JsonDocument and writing through RegularFile, with
 * failures reported as DataError.
 */
#include "engine/platform/Json.h"

#include "engine/platform/JsonDocument.h"
#include "engine/platform/RegularFile.h"

namespace engine {

std::optional<nlohmann::json> TryParseJson(std::string_view text) {
    try {
        // The name is left empty because the error that would carry it is discarded.
        return JsonDocument::Parse(text, "").Json();
    } catch (const DataError&) {
        return std::nullopt;
    }
}

nlohmann::json ParseJson(std::string_view text, std::string_view what) {
    return JsonDocument::Parse(text, std::string(what)).Json();
}

nlohmann::json ReadJsonFile(const std::filesystem::path& file) { return JsonDocument::Load(file).Json(); }

void WriteJsonFile(const std::filesystem::path& file, const nlohmann::json& value, int indent) {
    std::string text;
    try {
        // Serialised before the file is touched: dump throws on strings that are not valid UTF-8.
        text = value.dump(indent);
    } catch (const nlohmann::json::exception& error) {
        throw DataError(file.string(), 0, 0, std::string("cannot write: ") + error.what());
    }
    RegularFile::Replace(file, text + "\n");
}

} // namespace engine
