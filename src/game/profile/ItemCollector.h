#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "game/profile/ProfileStore.h"

namespace game {

/// The owned fish or the owned weapons, in the order they were got, stored under one key as the
/// bar-joined list of their JSON records. Two records may share an id (older saves have such); every
/// lookup takes the first. Levels and stars stay within 1..kMaxLevel and 1..kMaxStar.
template <class Record>
class ItemCollector {
public:
    explicit ItemCollector(std::string_view key) : m_Key(key) {}

    /// Appends the record; Save stores it.
    void Add(const Record& record) { collector.push_back(record); }

    /// The first record with that id, or nullptr. Valid until the next Add or Load.
    Record* Find(int id) {
        for (Record& record : collector)
            if (record.id == id) return &record;
        return nullptr;
    }
    const Record* Find(int id) const { return const_cast<ItemCollector*>(this)->Find(id); }

    /// The record's next level; the collection is stored even when no record has that id.
    void LevelUp(int id) {
        if (Record* record = Find(id)) record->LevelUp();
        Save();
    }
    /// The record's next star at level 1; stored as LevelUp is.
    void StarUp(int id) {
        if (Record* record = Find(id)) record->StarUp();
        Save();
    }

    /// Reads the stored list; a new profile (or one whose list was lost) owns item 1 at level 1, star 1. A
    /// record of an id `isKnown` refuses is left out (its text kept aside), and levels and stars beyond
    /// the limits are read as the nearest within them.
    void Load(const ProfileStore& store, const std::function<bool(int id)>& isKnown = {}) {
        m_Store = &store;
        collector = store.ReadList<Record>(m_Key);
        const std::string key(m_Key);
        for (Record& record : collector) {
            record.lv = InRange(key + " level", record.lv, 1, Record::kMaxLevel);
            record.st = InRange(key + " star", record.st, 1, Record::kMaxStar);
        }
        if (isKnown && std::erase_if(collector, [&](const Record& record) { return !isKnown(record.id); }) > 0) {
            store.KeepDamaged(key, store.ReadText(key), "an id that is in no table");
            if (!collector.empty()) Save();
        }
        if (collector.empty()) {
            Record first;
            first.Init(1, 1, 1);
            collector.push_back(first);
            Save();
        }
    }
    void Save() const {
        if (m_Store) m_Store->WriteList(m_Key, collector);
    }

    std::vector<Record> collector;

private:
    std::string m_Key;
    const ProfileStore* m_Store = nullptr;
};

} // namespace game
