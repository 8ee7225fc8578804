#pragma once
// One value inside a JsonDocument, with typed access that throws a DataError at the value's position.

#include <cstddef>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

class JsonDocument;

class JsonNode {
public:
    JsonNode(const JsonDocument& document, const nlohmann::json& value, std::string pointer);

    /// The required member `key` of this object.
    JsonNode Get(std::string_view key) const;
    bool Has(std::string_view key) const;
    /// The elements of this array.
    std::vector<JsonNode> Items() const;
    int AsInt() const;
    float AsFloat() const;
    /// The value within [min, max], the range the game can play; any other fails naming the range.
    int AsInt(int min, int max) const;
    float AsFloat(float min, float max) const;
    double AsDouble() const;
    bool AsBool() const;
    std::string AsString() const;
    /// The index of this text among `names`; any other value fails listing them.
    std::size_t AsChoice(std::span<const std::string_view> names) const;

    /// Only the named members may appear (names beginning with "_" are comments and always allowed).
    void CheckKeys(std::initializer_list<std::string_view> allowed) const;
    /// Throws a DataError at this value, the message led by the value's path ("list/1: ...").
    [[noreturn]] void Fail(const std::string& message) const;
    /// Throws a DataError at this value with exactly `message`.
    [[noreturn]] void FailHere(const std::string& message) const;

    const nlohmann::json& Value() const { return *m_Value; }
    std::pair<int, int> Position() const;
    const std::string& Source() const;

private:
    const JsonDocument* m_Document;
    const nlohmann::json* m_Value;
    std::string m_Pointer;
};

} // namespace engine
