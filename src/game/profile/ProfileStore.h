#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/platform/Clock.h"
#include "game/profile/StoredJson.h"

namespace engine {
class PreferenceStore;
}

namespace game {

/// `value` brought into [min, max]: a stored number the game cannot play (an edited save, another version's)
/// is read as the nearest one it can, with one warning naming `what`. Stored as it was until next written.
int InRange(std::string_view what, int value, int min, int max);

/// The preference store as the profile reads and writes it.
///
/// A stored value that cannot be read — a manual edit, a save of another version, a value of the wrong
/// kind — must cost neither the game nor the rest of the profile: that one value falls back to its
/// default. Its old text is kept under "<key>.damaged" (a later one under "<key>.damaged-2" and so on), one warning names the key, and the key is removed,
/// so it reads as absent from then on (the owner writes its default back where the stored form asks).
/// A bar-joined list keeps its good records and is rewritten without the bad ones.
///
/// Main thread only.
class ProfileStore {
public:
    explicit ProfileStore(engine::PreferenceStore& preferences) : m_Preferences(&preferences) {}

    engine::PreferenceStore& Preferences() const { return *m_Preferences; }

    /// The int under `key`; `defaultValue` when absent or damaged.
    int ReadInt(std::string_view key, int defaultValue) const;
    /// The int under `key` brought into [min, max] (see InRange); `defaultValue` when absent or damaged.
    int ReadInt(std::string_view key, int defaultValue, int min, int max) const {
        return InRange(key, ReadInt(key, defaultValue), min, max);
    }
    /// The text under `key`; `defaultValue` when absent or damaged.
    std::string ReadText(std::string_view key, std::string_view defaultValue = {}) const;
    /// The date-time under `key`; nullopt when absent, empty or damaged.
    std::optional<engine::DateTime> ReadDateTime(std::string_view key) const;

    /// The record stored as JSON under `key` (read with its from_json); nullopt when absent, empty or damaged.
    template <class T>
    std::optional<T> ReadRecord(std::string_view key) const {
        const std::string text = ReadText(key);
        if (text.empty()) return std::nullopt;
        if (auto record = ParseRecord<T>(text)) return record;
        KeepDamaged(key, text, "not a record of the expected form");
        return std::nullopt;
    }

    /// The records of the bar-joined list under `key`; an empty list when absent or empty. Records that
    /// cannot be read are left out: the whole old text is kept aside and the good records are stored.
    template <class T>
    std::vector<T> ReadList(std::string_view key) const {
        return ReadList<T>(key, ParseRecord<T>, RecordText<T>);
    }

    /// The same for records with a text form of their own: `parse` gives a piece's record, or nullopt for a
    /// piece it cannot read; `write` gives a record's text.
    template <class T, class Parse, class Write>
    std::vector<T> ReadList(std::string_view key, Parse parse, Write write) const {
        const std::string text = ReadText(key);
        std::vector<T> records;
        if (text.empty()) return records;
        int bad = 0;
        for (std::string_view piece : SplitBars(text)) {
            if (std::optional<T> record = parse(piece))
                records.push_back(std::move(*record));
            else
                ++bad;
        }
        if (bad > 0) {
            KeepDamaged(key, text, std::to_string(bad) + " record(s) not of the expected form");
            if (!records.empty()) WriteText(key, JoinList(records, write));
        }
        return records;
    }

    bool WriteInt(std::string_view key, int value) const;
    bool WriteText(std::string_view key, std::string_view text) const;
    bool WriteDateTime(std::string_view key, engine::DateTime time) const;

    template <class T>
    bool WriteRecord(std::string_view key, const T& record) const {
        return WriteText(key, nlohmann::json(record).dump());
    }

    /// Stores the records' JSON texts joined by "|" (none after the last).
    template <class T>
    bool WriteList(std::string_view key, const std::vector<T>& records) const {
        return WriteText(key, JoinList(records, RecordText<T>));
    }

    /// The stored form of a list: each record's text by `write`, joined by "|" (none after the last).
    template <class T, class Write>
    static std::string JoinList(const std::vector<T>& records, Write write) {
        std::string text;
        for (const T& record : records) {
            if (!text.empty()) text += '|';
            text += write(record);
        }
        return text;
    }

    /// Keeps the unreadable value of `key` under the first free "<key>.damaged", "<key>.damaged-2", ..., logs one
    /// warning and removes the key.
    void KeepDamaged(std::string_view key, std::string_view oldText, std::string_view reason) const;

private:
    static std::vector<std::string_view> SplitBars(std::string_view text);
    template <class T>
    static std::string RecordText(const T& record) {
        return nlohmann::json(record).dump();
    }

    engine::PreferenceStore* m_Preferences;
};

} // namespace game
