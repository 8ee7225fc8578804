#pragma once
// One value inside a JsonDocument, with typed access that throws a DataError at the value's position.

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/gamedata/GameTypes.h"

namespace game {

class JsonDocument;

class JsonNode {
public:
    JsonNode(const JsonDocument& document, const nlohmann::json& value, std::string pointer);

    // The required member `key` of this object.
    JsonNode Get(std::string_view key) const;
    // The elements of this array.
    std::vector<JsonNode> Items() const;
    int AsInt() const;
    float AsFloat() const;
    std::string AsString() const;
    template <typename E>
    E AsEnum() const;

    // Only the named members may appear (names beginning with "_" are comments and always allowed).
    void CheckKeys(std::initializer_list<std::string_view> allowed) const;
    [[noreturn]] void Fail(const std::string& message) const;

private:
    [[noreturn]] void FailEnum(std::string_view names, const std::string& name) const;

    const JsonDocument* m_Document;
    const nlohmann::json* m_Value;
    std::string m_Pointer;
};

template <typename E>
E JsonNode::AsEnum() const {
    const std::string name = AsString();
    const auto value = EnumFromName<E>(name);
    if (!value) {
        std::string names;
        for (const std::string_view known : EnumNames<E>::names)
            names += (names.empty() ? "" : ", ") + std::string(known);
        FailEnum(names, name);
    }
    return *value;
}

} // namespace game
