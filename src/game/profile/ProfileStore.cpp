/*
 * Reads and writes typed profile values over the preference store and sets aside those it cannot
 * read. A read first asks for the wanted type; when that fails but the key exists, KeepDamaged
 * moves the old value to a backup key and the caller gets the default. Date-times are kept as
 * texts and pass through the same text calls. The read methods are const, yet they can change the
 * store in this way.
 */
#include "game/profile/ProfileStore.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "engine/platform/DateTimeText.h"
#include "engine/platform/PreferenceStore.h"
#include "game/profile/Keys.h"

namespace game {

int InRange(std::string_view what, int value, int min, int max) {
    const int kept = std::clamp(value, min, max);
    if (kept != value) spdlog::warn("Stored value {} = {} is outside {}..{}; it is read as {}", what, value, min, max, kept);
    return kept;
}

int ProfileStore::ReadInt(std::string_view key, int defaultValue) const {
    if (const auto value = m_Preferences->FindInt(key)) return *value;
    // An empty FindInt alone does not tell a missing key from an unreadable value; a missing one
    // gives the default without a backup.
    if (m_Preferences->HasKey(key)) KeepDamaged(key, m_Preferences->GetAsText(key), "not an int");
    return defaultValue;
}

std::string ProfileStore::ReadText(std::string_view key, std::string_view defaultValue) const {
    if (auto text = m_Preferences->FindString(key)) return std::move(*text);
    if (m_Preferences->HasKey(key)) KeepDamaged(key, m_Preferences->GetAsText(key), "not a text");
    return std::string(defaultValue);
}

std::optional<engine::DateTime> ProfileStore::ReadDateTime(std::string_view key) const {
    const std::string text = ReadText(key);
    // Empty text means no time, so it is not treated as damage.
    if (text.empty()) return std::nullopt;
    if (const auto time = engine::ParseDateTime(text)) return time;
    KeepDamaged(key, text, "not a date-time");
    return std::nullopt;
}

bool ProfileStore::WriteInt(std::string_view key, int value) const {
    if (!m_Preferences->SetInt(key, value)) return false;
    spdlog::debug("Stored {} = {}", key, value); // what a crash test checks against the store
    return true;
}

bool ProfileStore::WriteText(std::string_view key, std::string_view text) const {
    return m_Preferences->SetString(key, text);
}

bool ProfileStore::WriteDateTime(std::string_view key, engine::DateTime time) const {
    return WriteText(key, engine::FormatDateTime(time));
}

void ProfileStore::KeepDamaged(std::string_view key, std::string_view oldText, std::string_view reason) const {
    // Each damaged value keeps its own backup: "<key>.damaged", then "<key>.damaged-2", ...
    const std::string first = std::string(key) + std::string(Keys::kDamagedSuffix);
    std::string backup = first;
    // With the first backup and "-2" both taken, n reaches 3 and the value goes to "-3".
    for (int n = 2; m_Preferences->HasKey(backup); ++n) backup = first + "-" + std::to_string(n);
    m_Preferences->SetString(backup, oldText);
    // With the key gone, the next read finds nothing and gives the default without making another
    // backup.
    m_Preferences->DeleteKey(key);
    spdlog::warn("Stored value {} could not be read ({}); it starts from its default, the old value is kept as {}", key,
                 reason, backup);
}

// Empty pieces are kept, so positions hold: "7||3" gives "7", "" and "3", and an empty text gives
// one empty piece. The pieces are views into the caller's text, which must outlive them.
std::vector<std::string_view> ProfileStore::SplitBars(std::string_view text) {
    std::vector<std::string_view> pieces;
    for (std::size_t start = 0;;) {
        const std::size_t bar = text.find('|', start);
        // On the last piece bar is npos, and substr cuts the oversized length at the end of the
        // text.
        pieces.push_back(text.substr(start, bar - start));
        if (bar == std::string_view::npos) return pieces;
        start = bar + 1;
    }
}

} // namespace game
