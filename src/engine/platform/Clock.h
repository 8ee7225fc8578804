#pragma once
#include <chrono>

namespace engine {

/// A moment of local wall-clock time (never UTC), to the second. Stored dates keep no finer unit,
/// so a time read back from the store compares equal to the one written.
using DateTime = std::chrono::local_seconds;

/// The earliest moment the date-time text can hold (1/1/0001 12:00:00 AM); reads as "long ago".
inline constexpr DateTime kEarliestDateTime{std::chrono::local_days{std::chrono::year{1} / 1 / 1}};

/// Source of the current local time. Code that needs "now" is handed one, so tests can set the time.
class Clock {
public:
    virtual ~Clock() = default;
    virtual DateTime Now() const = 0;
};

} // namespace engine
