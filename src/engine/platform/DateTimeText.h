#pragma once
#include "engine/platform/Clock.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The English (United States) general date-time text, e.g. "12/18/2026 1:05:09 AM":
/// month/day/four-digit year, then the 12-hour hour, two-digit minutes and seconds, AM or PM.
/// Years 1 to 9999 are representable.
std::string FormatDateTime(DateTime time);

/// Reads the text FormatDateTime writes (leading zeros on month, day and hour are accepted).
/// Anything else, including impossible dates such as 2/30/2026, gives nullopt.
std::optional<DateTime> ParseDateTime(std::string_view text);

} // namespace engine
