#pragma once
// An authored JSON table with the line and column of every value, so that a bad value can be reported
// where it stands in the file.

#include <filesystem>
#include <string>
#include <unordered_map>
#include <utility>

#include <nlohmann/json.hpp>

#include "game/gamedata/JsonNode.h"

namespace game {

class JsonDocument {
public:
    // Throws DataError for a missing file or malformed JSON (at the line and column of the fault).
    static JsonDocument Load(const std::filesystem::path& file);
    static JsonDocument Parse(const std::string& text, std::string source);

    JsonNode Root() const;
    const std::string& Source() const { return m_Source; }
    // Line and column (from 1) where the value at `pointer` begins; (1, 1) when unknown.
    std::pair<int, int> Position(const std::string& pointer) const;

private:
    JsonDocument() = default;

    std::string m_Source;
    nlohmann::json m_Json;
    std::unordered_map<std::string, std::pair<int, int>> m_Positions;
};

} // namespace game
