#pragma once
// A JSON text with the line and column of every value, so that a bad value can be reported where it
// stands. The one way the game reads JSON: data tables, scripts and stored records all come through here.

#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/platform/JsonNode.h"

namespace engine {

class JsonDocument {
public:
    /// Deeper nesting is no data of ours; the cap keeps every walk over a document shallow.
    static constexpr int kMaxDepth = 64;

    /// Throws DataError for a file ReadDataFile refuses, or as Parse does.
    static JsonDocument Load(const std::filesystem::path& file);
    /// Throws DataError at the line and column of the fault: malformed JSON, a number beyond a double,
    /// nesting deeper than kMaxDepth, a repeated member. `source` names the text in messages.
    static JsonDocument Parse(std::string_view text, std::string source);

    JsonNode Root() const;
    const nlohmann::json& Json() const { return m_Json; }
    const std::string& Source() const { return m_Source; }
    /// Line and column (from 1) where the value at `pointer` begins; (1, 1) when unknown.
    std::pair<int, int> Position(const std::string& pointer) const;

private:
    JsonDocument() = default;

    std::string m_Source;
    nlohmann::json m_Json;
    std::unordered_map<std::string, std::pair<int, int>> m_Positions;
};

} // namespace engine
