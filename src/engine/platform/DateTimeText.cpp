/*
 * Converts between DateTime and the US date-time text. Parsing moves one shared position through
 * the text, with ReadNumber and ReadLiteral each consuming a piece, and checks ranges only once
 * the whole shape has matched.
 */
#include "engine/platform/DateTimeText.h"

#include <cstdio>

namespace engine {

namespace {

/// Reads between `minDigits` and `maxDigits` decimal digits at `pos`.
std::optional<int> ReadNumber(std::string_view text, std::size_t& pos, int minDigits, int maxDigits) {
    int value = 0;
    int digits = 0;
    while (pos < text.size() && digits < maxDigits && text[pos] >= '0' && text[pos] <= '9') {
        value = value * 10 + (text[pos] - '0');
        ++pos;
        ++digits;
    }
    // Too few digits fail, but pos has already moved past those read; callers here give up at
    // once.
    if (digits < minDigits) return std::nullopt;
    return value;
}

// Moves pos only on a match, so another literal can be tried at the same place.
bool ReadLiteral(std::string_view text, std::size_t& pos, std::string_view literal) {
    if (text.substr(pos, literal.size()) != literal) return false;
    pos += literal.size();
    return true;
}

} // namespace

std::string FormatDateTime(DateTime time) {
    using namespace std::chrono;
    // floor rounds towards the past, so times before 1970 still get the right day and a
    // non-negative clock.
    const local_days day = floor<days>(time);
    const year_month_day date{day};
    const hh_mm_ss clock{time - day};
    const int hour24 = static_cast<int>(clock.hours().count());
    // Hours 0 and 12 both show as 12, and 13 shows as 1.
    const int hour12 = hour24 % 12 == 0 ? 12 : hour24 % 12;
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%u/%u/%04d %d:%02d:%02d %s", static_cast<unsigned>(date.month()),
                  static_cast<unsigned>(date.day()), static_cast<int>(date.year()), hour12,
                  static_cast<int>(clock.minutes().count()), static_cast<int>(clock.seconds().count()),
                  hour24 < 12 ? "AM" : "PM");
    return buffer;
}

std::optional<DateTime> ParseDateTime(std::string_view text) {
    using namespace std::chrono;
    std::size_t pos = 0;
    const auto month = ReadNumber(text, pos, 1, 2);
    if (!month || !ReadLiteral(text, pos, "/")) return std::nullopt;
    const auto day = ReadNumber(text, pos, 1, 2);
    if (!day || !ReadLiteral(text, pos, "/")) return std::nullopt;
    // Exactly four digits: "26" fails here, and "20261" fails at the space that must follow.
    const auto yearNumber = ReadNumber(text, pos, 4, 4);
    if (!yearNumber || !ReadLiteral(text, pos, " ")) return std::nullopt;
    const auto hour = ReadNumber(text, pos, 1, 2);
    if (!hour || !ReadLiteral(text, pos, ":")) return std::nullopt;
    const auto minute = ReadNumber(text, pos, 2, 2);
    if (!minute || !ReadLiteral(text, pos, ":")) return std::nullopt;
    const auto second = ReadNumber(text, pos, 2, 2);
    if (!second || !ReadLiteral(text, pos, " ")) return std::nullopt;
    const bool pm = ReadLiteral(text, pos, "PM");
    if (!pm && !ReadLiteral(text, pos, "AM")) return std::nullopt;
    // Trailing text is refused, even a single space.
    if (pos != text.size()) return std::nullopt;

    // Year 0 is valid to chrono but lies before kEarliestDateTime, so it is refused here. Month
    // and day are left to date.ok(), which knows month lengths and leap years.
    if (*yearNumber < 1 || *hour < 1 || *hour > 12 || *minute > 59 || *second > 59) return std::nullopt;
    const year_month_day date{year{*yearNumber}, std::chrono::month{static_cast<unsigned>(*month)},
                              std::chrono::day{static_cast<unsigned>(*day)}};
    if (!date.ok()) return std::nullopt;
    // 12 AM is the first hour of the day, 12 PM the first of the afternoon.
    const int hour24 = *hour % 12 + (pm ? 12 : 0);
    return local_days{date} + hours{hour24} + minutes{*minute} + seconds{*second};
}

} // namespace engine
