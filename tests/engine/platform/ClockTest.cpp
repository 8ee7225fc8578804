/*
 * Tests two clocks through Now(). The fake one is moved with Advance and Set, across a year's end
 * and backwards; the system one has to follow the time zone in TZ, which the test swaps for a
 * while.
 */
#include "engine/platform/FakeClock.h"
#include "engine/platform/SystemClock.h"

#include "ScopedEnv.h"

#include <gtest/gtest.h>

#include <time.h>

namespace engine {
namespace {

using namespace std::chrono;

TEST(FakeClock, StandsStillUntilSetOrAdvanced) {
    const DateTime start = local_days{2026y / 12 / 31} + 23h + 59min + 30s;
    FakeClock clock(start);
    const Clock& asClock = clock;
    EXPECT_EQ(asClock.Now(), start);
    clock.Advance(45s);
    EXPECT_EQ(asClock.Now(), local_days{2027y / 1 / 1} + 15s);
    clock.Advance(-1h);
    EXPECT_EQ(asClock.Now(), start + 45s - 1h);
    clock.Set(kEarliestDateTime);
    EXPECT_EQ(asClock.Now(), kEarliestDateTime);
}

TEST(SystemClock, GivesLocalWallClockTimeNotUtc) {
    system_clock::time_point before, after;
    DateTime now;
    {
        // A zone five and a half hours east of UTC, spelled out so no zone database is needed.
        test::ScopedEnv zone("TZ", "XYZ-05:30");
        tzset();
        before = system_clock::now();
        now = SystemClock{}.Now();
        after = system_clock::now();
    }
    // Runs after the scope has ended, so the C library drops the zone it took from the test's TZ.
    tzset();
    const auto shift = 5h + 30min;
    // Flooring lets a Now() cut to whole seconds pass: with before at 10:00:00.7, a result of
    // 10:00:00 plus the shift still counts.
    EXPECT_GE(now, local_seconds{floor<seconds>(before).time_since_epoch() + shift});
    EXPECT_LE(now, local_seconds{floor<seconds>(after).time_since_epoch() + shift});
}

} // namespace
} // namespace engine
