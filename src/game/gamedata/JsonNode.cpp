/*
 * Gives checked access to one JSON value. Get and Items return child nodes whose pointer extends
 * the parent's, the As methods test the type before converting, and every failure ends in Fail,
 * which asks the document for the position only then. Nodes are cheap to copy because they hold
 * only addresses and the pointer text.
 */
#include "game/gamedata/JsonNode.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/gamedata/DataError.h"
#include "game/gamedata/JsonDocument.h"

namespace game {

JsonNode::JsonNode(const JsonDocument& document, const nlohmann::json& value, std::string pointer)
    : m_Document(&document), m_Value(&value), m_Pointer(std::move(pointer)) {}

void JsonNode::Fail(const std::string& message) const {
    const auto [line, column] = m_Document->Position(m_Pointer);
    // The leading slash is dropped, so the pointer "/gameTexts/3/id" gives "gameTexts/3/id: "
    // before the message; the root gets no prefix.
    const std::string where = m_Pointer.empty() ? "" : m_Pointer.substr(1) + ": ";
    throw DataError(m_Document->Source(), line, column, where + message);
}

void JsonNode::FailEnum(std::string_view names, const std::string& name) const {
    Fail("\"" + name + "\" is not one of " + std::string(names));
}

JsonNode JsonNode::Get(std::string_view key) const {
    if (!m_Value->is_object()) Fail("expected an object");
    const auto found = m_Value->find(key);
    // Fail never returns, so `found` can be dereferenced below.
    if (found == m_Value->end()) Fail("missing member \"" + std::string(key) + "\"");
    return JsonNode(*m_Document, *found, m_Pointer + "/" + std::string(key));
}

std::vector<JsonNode> JsonNode::Items() const {
    if (!m_Value->is_array()) Fail("expected a list");
    std::vector<JsonNode> items;
    for (std::size_t i = 0; i < m_Value->size(); ++i) {
        items.emplace_back(*m_Document, (*m_Value)[i], m_Pointer + "/" + std::to_string(i));
    }
    return items;
}

int JsonNode::AsInt() const {
    if (!m_Value->is_number_integer()) Fail("expected a whole number");
    // Read as 64 bits first, so that 3000000000 can be compared and rejected instead of being cut
    // to an int.
    const auto value = m_Value->get<std::int64_t>();
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) Fail("number out of range");
    return static_cast<int>(value);
}

float JsonNode::AsFloat() const {
    if (!m_Value->is_number()) Fail("expected a number");
    const float value = m_Value->get<float>();
    // A number such as 1e39 fits a double but not a float, and is caught here.
    if (!std::isfinite(value)) Fail("number out of range");
    return value;
}

std::string JsonNode::AsString() const {
    if (!m_Value->is_string()) Fail("expected a text");
    return m_Value->get<std::string>();
}

void JsonNode::CheckKeys(std::initializer_list<std::string_view> allowed) const {
    if (!m_Value->is_object()) Fail("expected an object");
    // Members are visited in key order, not file order, so of several unknown ones the first by
    // name is reported. Absent members go unnoticed here; Get reports those.
    for (const auto& [key, value] : m_Value->items()) {
        if (key.starts_with('_') || std::find(allowed.begin(), allowed.end(), key) != allowed.end()) continue;
        JsonNode(*m_Document, value, m_Pointer + "/" + key).Fail("unknown member \"" + key + "\"");
    }
}

} // namespace game
