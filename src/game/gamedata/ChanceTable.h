#pragma once

#include <optional>
#include <vector>

#include "engine/platform/Random.h"

namespace game {

/// An entry of a ChanceTable: its integer weight and the entry itself.
template <class T>
struct ChanceValue {
    int chance = 0;
    T id{};
};

/// Entries drawn in proportion to integer weights. An entry of weight w owns w consecutive numbers, in the
/// order entries were added: with weights 5, 3, 2 the numbers 0–4 give the first, 5–7 the second, 8–9 the
/// third. Every stored weight is positive. Entries are told apart by T's equality (for records, store
/// pointers: the same object is the same entry).
template <class T>
class ChanceTable {
public:
    /// Adds `chance` to the weight of every entry equal to `id`, or appends it; a weight of 0 or less does
    /// nothing.
    void AddItem(const T& id, int chance) {
        if (chance <= 0) return;
        bool found = false;
        for (ChanceValue<T>& value : table) {
            if (value.id == id) {
                value.chance += chance;
                found = true;
            }
        }
        if (!found) table.push_back({chance, id});
        total = 0;
        for (const ChanceValue<T>& value : table) total += value.chance;
    }

    /// The entry owning number `no`; none when `no` is negative or at least `total`.
    std::optional<T> GetItem(int no) const {
        if (no < 0) return std::nullopt;
        int sum = 0;
        for (const ChanceValue<T>& value : table) {
            sum += value.chance;
            if (no < sum) return value.id;
        }
        return std::nullopt;
    }

    /// An entry drawn by weight; none from an empty table.
    std::optional<T> GetRandomItem(engine::Random& random = engine::Random::Default()) const {
        if (total <= 0) return std::nullopt;
        return GetItem(random.RangeInt(0, total));
    }

    void ClearTable() {
        table.clear();
        total = 0;
    }

    void CopyTable(const ChanceTable& other) {
        if (&other == this) return;
        ClearTable();
        for (const ChanceValue<T>& value : other.table) AddItem(value.id, value.chance);
    }

    /// The summed weight of the entries equal to `id` (0 when none).
    int GetValue(const T& id) const {
        int sum = 0;
        for (const ChanceValue<T>& value : table)
            if (value.id == id) sum += value.chance;
        return sum;
    }

    /// GetValue(id) as a percentage of `total`; 0 for an empty table.
    float GetPercentage(const T& id) const {
        return total > 0 ? static_cast<float>(GetValue(id)) * 100.0f / static_cast<float>(total) : 0.0f;
    }

    int Count() const { return static_cast<int>(table.size()); }

    std::vector<ChanceValue<T>> table;
    int total = 0;
};

} // namespace game
