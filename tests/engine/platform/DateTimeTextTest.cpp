/*
 * Checks the conversion between DateTime and US-style 12-hour text in both directions. A table of
 * pairs is run through FormatDateTime and ParseDateTime, so each row proves that writing and
 * reading agree. Two further tests mark how far the reader may stray from the written form:
 * leading zeros are accepted, while other deviations give no value.
 */
#include "engine/platform/DateTimeText.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using namespace std::chrono;

struct TextCase {
    DateTime time;
    const char* text;
};

// Empty because the rows come in as parameters; each TextCase runs as a test of its own, so one
// failing row doesn't hide the others.
class DateTimeTextRoundTrip : public ::testing::TestWithParam<TextCase> {};

TEST_P(DateTimeTextRoundTrip, FormatsAndReadsBack) {
    const TextCase& c = GetParam();
    EXPECT_EQ(FormatDateTime(c.time), c.text);
    EXPECT_EQ(ParseDateTime(c.text), c.time);
}

// Midnight at the start of the day, so adding a duration gives the time of day directly: 13h +
// 5min is 1:05:00 PM.
constexpr local_days kDec18{2026y / 12 / 18};

// The rows sit on the edges of the 12-hour clock. Hour 0 is written as 12 AM, hour 12 as 12 PM and
// hour 13 as 1 PM. Month, day and hour have no leading zero, minutes and seconds have two digits
// and the year has four, even for year 1.
INSTANTIATE_TEST_SUITE_P(
    EnglishUnitedStates, DateTimeTextRoundTrip,
    ::testing::Values(TextCase{kDec18 + 1h + 5min + 9s, "12/18/2026 1:05:09 AM"},
                      TextCase{kDec18, "12/18/2026 12:00:00 AM"},                     // midnight
                      TextCase{kDec18 + 34min + 56s, "12/18/2026 12:34:56 AM"},       // first hour
                      TextCase{kDec18 + 12h, "12/18/2026 12:00:00 PM"},               // noon
                      TextCase{kDec18 + 12h + 59min + 59s, "12/18/2026 12:59:59 PM"}, // noon hour
                      TextCase{kDec18 + 13h + 5min, "12/18/2026 1:05:00 PM"},
                      TextCase{kDec18 + 23h + 59min + 59s, "12/18/2026 11:59:59 PM"}, // last second of a day
                      TextCase{local_days{2027y / 1 / 1}, "1/1/2027 12:00:00 AM"},    // new year
                      TextCase{local_days{2026y / 12 / 31} + 23h + 59min + 59s, "12/31/2026 11:59:59 PM"},
                      TextCase{local_days{2026y / 3 / 7} + 9h + 3min + 1s, "3/7/2026 9:03:01 AM"},
                      TextCase{local_days{2028y / 2 / 29} + 10h, "2/29/2028 10:00:00 AM"}, // leap day
                      TextCase{kEarliestDateTime, "1/1/0001 12:00:00 AM"},                 // "long ago"
                      TextCase{local_days{9999y / 12 / 31} + 23h + 59min + 59s, "12/31/9999 11:59:59 PM"}));

TEST(DateTimeText, AcceptsLeadingZeros) {
    EXPECT_EQ(ParseDateTime("03/07/2026 09:03:01 AM"), local_days{2026y / 3 / 7} + 9h + 3min + 1s);
}

TEST(DateTimeText, RejectsWhatItDoesNotWrite) {
    // Each text breaks one or more rules of the format: missing or extra characters, lower-case
    // "am", a wrong number of digits, or a field out of range. 2/29/2026 is refused because 2026
    // is no leap year, while the table above accepts 2/29/2028. The month in the last text doesn't
    // fit 32 bits, so it must not wrap round to a valid one.
    for (const char* text : {"",
                             " ",
                             "garbage",
                             "12/18/2026",
                             "12/18/2026 1:05:09",
                             "12/18/2026 1:05:09 XM",
                             "12/18/2026 1:05:09 am",
                             "12/18/2026 1:05:09 AM ",
                             " 12/18/2026 1:05:09 AM",
                             "12/18/26 1:05:09 AM",
                             "12/18/02026 1:05:09 AM",
                             "12/18/0000 1:05:09 AM",
                             "13/18/2026 1:05:09 AM",
                             "0/18/2026 1:05:09 AM",
                             "2/30/2026 1:05:09 AM",
                             "2/29/2026 1:05:09 AM",
                             "12/0/2026 1:05:09 AM",
                             "12/18/2026 0:05:09 AM",
                             "12/18/2026 13:05:09 PM",
                             "12/18/2026 1:60:09 AM",
                             "12/18/2026 1:05:60 AM",
                             "12/18/2026 1:5:09 AM",
                             "12/18/2026 1:05:9 AM",
                             "12/18/2026 123:05:09 AM",
                             "2026-12-18T01:05:09",
                             "12/18/2026 1:05:09 AMX",
                             "99999999999/1/2026 1:00:00 AM"}) {
        EXPECT_EQ(ParseDateTime(text), std::nullopt) << '"' << text << '"';
    }
}

} // namespace
} // namespace engine
