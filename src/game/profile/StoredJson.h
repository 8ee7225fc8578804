#pragma once
// Strict JSON forms of the records kept in the preference store. A member of the wrong kind, an integer
// out of range or an enumeration value outside its type is a fault (thrown from from_json), so that a
// damaged stored value is seen as damaged instead of read as nonsense.

#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/platform/Json.h"

#include "game/gamedata/CharacterInfor.h"
#include "game/gamedata/GameTypes.h"

namespace game {

/// The int member `name` of `json`; throws when it is absent, not an integer or out of the int range.
inline int IntMember(const nlohmann::json& json, const char* name) {
    const nlohmann::json& value = json.at(name);
    if (!value.is_number_integer()) throw std::invalid_argument(std::string(name) + " is not an integer");
    const bool fits = value.is_number_unsigned() ? value.get<unsigned long long>() <= std::numeric_limits<int>::max()
                                                 : value.get<long long>() >= std::numeric_limits<int>::min() &&
                                                       value.get<long long>() <= std::numeric_limits<int>::max();
    if (!fits) throw std::invalid_argument(std::string(name) + " is out of range");
    return static_cast<int>(value.get<long long>());
}

/// The enumeration member `name` of `json`, written as its integer value; throws outside the enumeration.
template <typename E>
E EnumMember(const nlohmann::json& json, const char* name) {
    const int value = IntMember(json, name);
    if (value < 0 || static_cast<std::size_t>(value) >= EnumNames<E>::names.size())
        throw std::invalid_argument(std::string(name) + " is not a known value");
    return static_cast<E>(value);
}

/// The string member `name` of `json`; throws when it is absent or not a string.
inline std::string StringMember(const nlohmann::json& json, const char* name) {
    const nlohmann::json& value = json.at(name);
    if (!value.is_string()) throw std::invalid_argument(std::string(name) + " is not a string");
    return value.get<std::string>();
}

/// The record of type T read from the JSON `text` with its from_json; nullopt when the text is not JSON or
/// not of the record's form.
template <class T>
std::optional<T> ParseRecord(std::string_view text) {
    const auto json = engine::TryParseJson(text);
    if (!json) return std::nullopt;
    try {
        return json->get<T>();
    } catch (const std::exception&) { // a member absent, of the wrong kind or out of range
        return std::nullopt;
    }
}

inline void to_json(nlohmann::json& json, const ItemPackage& package) {
    json = {{"id", package.id},
            {"it", static_cast<int>(package.it)},
            {"ra", static_cast<int>(package.ra)},
            {"am", package.am}};
}

inline void from_json(const nlohmann::json& json, ItemPackage& package) {
    package = {IntMember(json, "id"), EnumMember<ItemType>(json, "it"), EnumMember<Rarity>(json, "ra"),
               IntMember(json, "am")};
}

inline void to_json(nlohmann::json& json, const CharacterInfor& infor) {
    json = {{"m_Name", infor.m_Name}, {"m_Country", infor.m_Country}};
}

inline void from_json(const nlohmann::json& json, CharacterInfor& infor) {
    infor = {StringMember(json, "m_Name"), StringMember(json, "m_Country")};
}

} // namespace game
