/*
 * Walks a parsed document and converts its values, failing with the place of the value at fault. A
 * node holds the address of the document, that of its value, and the path text; Get and Items make
 * child nodes with a longer path, and Position looks that path up in the document. The number
 * readers check the kind first, then the range, and only then narrow the value. Failures end in
 * FailHere, which throws.
 */
#include "engine/platform/JsonNode.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "engine/platform/DataError.h"
#include "engine/platform/JsonDocument.h"

namespace engine {

// Both addresses are borrowed: the document has to outlive its nodes and must not be moved while
// they are in use.
JsonNode::JsonNode(const JsonDocument& document, const nlohmann::json& value, std::string pointer)
    : m_Document(&document), m_Value(&value), m_Pointer(std::move(pointer)) {}

std::pair<int, int> JsonNode::Position() const { return m_Document->Position(m_Pointer); }

const std::string& JsonNode::Source() const { return m_Document->Source(); }

void JsonNode::FailHere(const std::string& message) const {
    const auto [line, column] = Position();
    throw DataError(Source(), line, column, message);
}

void JsonNode::Fail(const std::string& message) const {
    FailHere((m_Pointer.empty() ? "" : m_Pointer.substr(1) + ": ") + message);
}

JsonNode JsonNode::Get(std::string_view key) const {
    if (!m_Value->is_object()) Fail("expected an object");
    const auto found = m_Value->find(key);
    // Reported at the object that lacks the member, since a missing one has no place of its own.
    if (found == m_Value->end()) Fail("missing member \"" + std::string(key) + "\"");
    return JsonNode(*m_Document, *found, m_Pointer + "/" + std::string(key));
}

// False also for a value that is no object; a member set to null counts as present.
bool JsonNode::Has(std::string_view key) const { return m_Value->is_object() && m_Value->contains(key); }

std::vector<JsonNode> JsonNode::Items() const {
    if (!m_Value->is_array()) Fail("expected a list");
    std::vector<JsonNode> items;
    items.reserve(m_Value->size());
    for (std::size_t i = 0; i < m_Value->size(); ++i) {
        items.emplace_back(*m_Document, (*m_Value)[i], m_Pointer + "/" + std::to_string(i));
    }
    return items;
}

int JsonNode::AsInt() const {
    if (!m_Value->is_number_integer()) Fail("expected a whole number");
    // Checked as unsigned first: 18446744073709551615 read as int64 would turn into -1 and pass
    // the test below.
    if (m_Value->is_number_unsigned() && m_Value->get<std::uint64_t>() > std::numeric_limits<int>::max())
        Fail("number out of range");
    const auto value = m_Value->get<std::int64_t>();
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) Fail("number out of range");
    return static_cast<int>(value);
}

double JsonNode::AsDouble() const {
    if (!m_Value->is_number()) Fail("expected a number");
    const double value = m_Value->get<double>();
    if (!std::isfinite(value)) Fail("number out of range");
    return value;
}

float JsonNode::AsFloat() const {
    const double value = AsDouble();
    // 1e39 fits a double but no float, and converting it would be undefined, so the test comes
    // before the cast.
    if (std::abs(value) > std::numeric_limits<float>::max()) Fail("number out of range");
    return static_cast<float>(value);
}

int JsonNode::AsInt(int min, int max) const {
    const int value = AsInt();
    if (value < min || value > max)
        Fail(std::to_string(value) + " is out of range (" + std::to_string(min) + " to " + std::to_string(max) + ")");
    return value;
}

float JsonNode::AsFloat(float min, float max) const {
    const float value = AsFloat();
    // Compared as floats, so that 0.1 in the text equals a bound of 0.1f, which as a double is
    // slightly larger.
    if (!(value >= min && value <= max)) Fail(fmt::format("{} is out of range ({} to {})", value, min, max));
    return value;
}

bool JsonNode::AsBool() const {
    if (!m_Value->is_boolean()) Fail("expected true or false");
    return m_Value->get<bool>();
}

std::string JsonNode::AsString() const {
    if (!m_Value->is_string()) Fail("expected a text");
    return m_Value->get<std::string>();
}

std::size_t JsonNode::AsChoice(std::span<const std::string_view> names) const {
    const std::string name = AsString();
    const auto found = std::find(names.begin(), names.end(), name);
    if (found != names.end()) return static_cast<std::size_t>(found - names.begin());
    std::string known;
    for (const std::string_view n : names) known += (known.empty() ? "" : ", ") + std::string(n);
    Fail("\"" + name + "\" is not one of " + known);
}

void JsonNode::CheckKeys(std::initializer_list<std::string_view> allowed) const {
    if (!m_Value->is_object()) Fail("expected an object");
    for (const auto& [key, value] : m_Value->items()) {
        if (key.starts_with('_') || std::find(allowed.begin(), allowed.end(), key) != allowed.end()) continue;
        // Failing through a child node puts the error at the unknown member's own value. Names
        // come in sorted order, so the first by name is reported, not the first in the text.
        JsonNode(*m_Document, value, m_Pointer + "/" + key).Fail("unknown member \"" + key + "\"");
    }
}

} // namespace engine
