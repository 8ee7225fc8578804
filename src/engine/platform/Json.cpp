#include "engine/platform/Json.h"

#include <fstream>

#include "engine/platform/JsonDocument.h"

namespace engine {

std::optional<nlohmann::json> TryParseJson(std::string_view text) {
    try {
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
        text = value.dump(indent);
    } catch (const nlohmann::json::exception& error) {
        throw DataError(file.string(), 0, 0, std::string("cannot write: ") + error.what());
    }
    std::filesystem::path temporary = file;
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) throw DataError(file.string(), 0, 0, "cannot write");
        out << text << '\n';
        out.close(); // a write counts once it is flushed and closed
        if (!out) throw DataError(file.string(), 0, 0, "cannot write");
    }
    std::error_code error;
    std::filesystem::rename(temporary, file, error);
    if (error) {
        const std::string reason = error.message();
        std::filesystem::remove(temporary, error);
        throw DataError(file.string(), 0, 0, "cannot replace: " + reason);
    }
}

} // namespace engine
