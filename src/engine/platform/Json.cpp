#include "engine/platform/Json.h"

#include <fstream>
#include <sstream>

namespace engine {

std::optional<nlohmann::json> TryParseJson(std::string_view text) {
    auto value = nlohmann::json::parse(text, nullptr, false);
    if (value.is_discarded()) return std::nullopt;
    return value;
}

nlohmann::json ParseJson(std::string_view text, std::string_view what) {
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& error) {
        throw JsonError(std::string(what) + ": not valid JSON: " + error.what());
    }
}

nlohmann::json ReadJsonFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw JsonError(file.string() + ": cannot open");
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) throw JsonError(file.string() + ": cannot read");
    return ParseJson(text.str(), file.string());
}

void WriteJsonFile(const std::filesystem::path& file, const nlohmann::json& value, int indent) {
    std::string text;
    try {
        text = value.dump(indent);
    } catch (const nlohmann::json::exception& error) {
        throw JsonError(file.string() + ": cannot write: " + error.what());
    }
    std::filesystem::path temporary = file;
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) throw JsonError(file.string() + ": cannot write");
        out << text << '\n';
        out.flush();
        if (!out) throw JsonError(file.string() + ": cannot write");
    }
    std::error_code error;
    std::filesystem::rename(temporary, file, error);
    if (error) {
        const std::string reason = error.message();
        std::filesystem::remove(temporary, error);
        throw JsonError(file.string() + ": cannot replace: " + reason);
    }
}

} // namespace engine
