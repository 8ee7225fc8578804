/*
 * Defines the enumerations and the grant record that the tables share, and converts enumeration
 * values to and from their written names. Each enumeration has an EnumNames specialization whose
 * array position equals the numeric value, so EnumName is an index lookup and EnumFromName a
 * linear search. That holds only while values run from 0 without gaps and both lists keep the same
 * order.
 */
#pragma once
// The small enumerations and the item grant record shared by the game data, the profile and the screens.
// Authored tables write enumeration values by name ("EPIC"); EnumNames gives the names in value order.

#include <array>
#include <optional>
#include <string_view>

namespace game {

// A new kind goes at the end together with its name in EnumNames<ItemType>. Inserting one in the
// middle of only one list would shift the names of all the kinds after it.
enum class ItemType {
    GOLD = 0,
    GEM = 1,
    CARD_FISH = 2,
    CARD_WEAPON = 3,
    BOX_TICKET = 4,
    SPIN_TICKET = 5,
    GOLD_SMALL_PACKAGE = 6,
    FISH = 7,
    WEAPON = 8,
    SKRULL = 9,
    SUSHI = 10,
    GREEN_BUBBLE = 11,
    BOX_RARE = 12,
    BOX_EPIC = 13,
    BOX_BOUNTY = 14
};

enum class Rarity { COMMON = 0, UNCOMMON = 1, RARE = 2, EPIC = 3, LEGEND = 4 };

enum class SkillType {
    Smasher = 0,
    Reborn = 1,
    Shield_1 = 2,
    Shield_2 = 3,
    Shield_3 = 4,
    Speed_1 = 5,
    Speed_2 = 6,
    Speed_3 = 7,
    Speed_4 = 8,
    Speed_5 = 9,
    Giant_1 = 10,
    Giant_2 = 11,
    Giant_3 = 12,
    Giant_4 = 13,
    Shooting_1 = 14,
    Shooting_2 = 15,
    Shooting_3 = 16,
    Mana_1 = 17,
    Mana_2 = 18,
    Mana_3 = 19
};

enum class UnlockSkinType { USE_GEM = 0, WATCH_ADS = 1, USE_GOLD = 2 };

enum class Country {
    VietNam = 0,
    Germany = 1,
    England = 2,
    France = 3,
    Indonesia = 4,
    Italy = 5,
    Korea = 6,
    Japan = 7,
    Russia = 8,
    China = 9,
    Sweden = 10,
    Turkish = 11,
    // None has a name like the countries, so a table may write "None" and it converts as an
    // ordinary value.
    None = 12
};

enum class MissionTargetID {
    PLAY_LEVEL = 0,
    KILL_ENEMY = 1,
    COLLECT_STAR = 2,
    COLLECT_SUSHI = 3,
    OPEN_BOX = 4,
    LEVEL_UP = 5,
    SPIN_TIME = 6,
    WATCH_VIDEO = 7,
    KILL_BOSS = 8
};

enum class CurrencyType { GOLD = 0, GEM = 1 };

// These numbers don't run parallel to the box kinds of ItemType. RARE and EPIC lie 11 below
// BOX_RARE (12) and BOX_EPIC (13), but BOUNTY + 11 would give GREEN_BUBBLE, so convert case by
// case.
enum class BoxType { BOUNTY = 0, RARE = 1, EPIC = 2 };

// One grant of items: `id` is the fish or weapon id for FISH and WEAPON, otherwise 0.
struct ItemPackage {
    // ReadPackage fills this record by position, so the field order matters: swapping the two int
    // fields would still compile and exchange id and amount.
    int id = 0;
    ItemType it = ItemType::GOLD;
    Rarity ra = Rarity::COMMON;
    int am = 0;
};

// Left without a general definition, so that using an enumeration that has no name list fails to
// compile.
template <typename E>
struct EnumNames;

template <>
struct EnumNames<ItemType> {
    // The size is written by hand. Too many names fail to compile, but too few leave empty names
    // at the end, and EnumFromName would then accept "".
    static constexpr std::array<std::string_view, 15> names{
        "GOLD",   "GEM",    "CARD_FISH", "CARD_WEAPON",  "BOX_TICKET", "SPIN_TICKET", "GOLD_SMALL_PACKAGE", "FISH",
        "WEAPON", "SKRULL", "SUSHI",     "GREEN_BUBBLE", "BOX_RARE",   "BOX_EPIC",    "BOX_BOUNTY"};
};
template <>
struct EnumNames<Rarity> {
    static constexpr std::array<std::string_view, 5> names{"COMMON", "UNCOMMON", "RARE", "EPIC", "LEGEND"};
};
template <>
struct EnumNames<SkillType> {
    static constexpr std::array<std::string_view, 20> names{
        "Smasher",    "Reborn",     "Shield_1",   "Shield_2", "Shield_3", "Speed_1", "Speed_2",
        "Speed_3",    "Speed_4",    "Speed_5",    "Giant_1",  "Giant_2",  "Giant_3", "Giant_4",
        "Shooting_1", "Shooting_2", "Shooting_3", "Mana_1",   "Mana_2",   "Mana_3"};
};
template <>
struct EnumNames<UnlockSkinType> {
    static constexpr std::array<std::string_view, 3> names{"USE_GEM", "WATCH_ADS", "USE_GOLD"};
};
template <>
struct EnumNames<Country> {
    static constexpr std::array<std::string_view, 13> names{"VietNam", "Germany", "England", "France", "Indonesia",
                                                            "Italy",   "Korea",   "Japan",   "Russia", "China",
                                                            "Sweden",  "Turkish", "None"};
};
template <>
struct EnumNames<MissionTargetID> {
    static constexpr std::array<std::string_view, 9> names{"PLAY_LEVEL",    "KILL_ENEMY",  "COLLECT_STAR",
                                                           "COLLECT_SUSHI", "OPEN_BOX",    "LEVEL_UP",
                                                           "SPIN_TIME",     "WATCH_VIDEO", "KILL_BOSS"};
};
template <>
struct EnumNames<CurrencyType> {
    static constexpr std::array<std::string_view, 2> names{"GOLD", "GEM"};
};
template <>
struct EnumNames<BoxType> {
    static constexpr std::array<std::string_view, 3> names{"BOUNTY", "RARE", "EPIC"};
};

// The value's name, or "" for a value outside the enumeration.
template <typename E>
std::string_view EnumName(E value) {
    // A negative value turns into a huge index here, so the one comparison covers both ends.
    const auto index = static_cast<std::size_t>(value);
    return index < EnumNames<E>::names.size() ? EnumNames<E>::names[index] : std::string_view{};
}

// The match is exact and case-sensitive, and the result depends on E: "RARE" is 2 as a Rarity but
// 1 as a BoxType. An unknown name gives nullopt.
template <typename E>
std::optional<E> EnumFromName(std::string_view name) {
    for (std::size_t i = 0; i < EnumNames<E>::names.size(); ++i) {
        if (EnumNames<E>::names[i] == name) return static_cast<E>(i);
    }
    return std::nullopt;
}

} // namespace game
