/*
 * Checks a timer that gives back a claim once a period has passed, using a fake clock and a real
 * preference store. Open() builds and loads a timer as a fresh launch would, so calling it again
 * on the same key stands for a restart. Consume and Add change the count; after the clock moves,
 * PreloadData brings an existing timer up to date, while a newly opened one catches up in Load.
 * The count is stored under the key itself and the start of the running period under "LTA" plus
 * the key.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <optional>

#include "engine/platform/DateTimeText.h"
#include "engine/platform/FakeClock.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/TempDir.h"
#include "game/profile/MiniTimeRefill.h"
#include "game/profile/ProfileStore.h"

namespace game {
namespace {

using namespace std::chrono;
using engine::DateTime;

// A local time on one fixed day, so tests differ only in the time of day and no time zone enters
// the sums.
constexpr DateTime At(int hour, int minute = 0, int second = 0) {
    return local_days{year{2026} / 12 / 18} + hours{hour} + minutes{minute} + seconds{second};
}

class MiniTimeRefillTest : public ::testing::Test {
protected:
    /// The timer as a new run builds and loads it.
    MiniTimeRefill Open(int period, const std::string& key) {
        // The period is in seconds, and the 1 is the maximum that waiting can refill to.
        MiniTimeRefill timer(period, 1, key, profileStore, clock);
        timer.Load();
        return timer;
    }
    std::optional<DateTime> StoredTime(const std::string& key) const {
        return engine::ParseDateTime(store.GetString("LTA" + key));
    }

    // The order matters: the store's file lies in the directory, and the profile store is built on
    // the store, so each must be made before the next and outlive it.
    engine::test::TempDir dir;
    engine::PreferenceStore store{dir.Path() / "prefs.sqlite"};
    ProfileStore profileStore{store};
    engine::FakeClock clock{At(12)};
};

TEST_F(MiniTimeRefillTest, AClaimRefillsOnePeriodLater) {
    const std::string key = "refill_ads_key_arf_c";
    MiniTimeRefill timer = Open(3600, key);
    EXPECT_TRUE(timer.IsAvailable()) << "a fresh install starts full";
    EXPECT_EQ(timer.GetTimeToNextAdd(2, "ready"), "ready");

    timer.Consume(1);
    EXPECT_FALSE(timer.IsAvailable());
    EXPECT_EQ(store.GetInt(key, -1), 0);
    EXPECT_EQ(StoredTime(key), At(12));

    clock.Set(At(12, 59, 59));
    timer.PreloadData();
    EXPECT_EQ(timer.GetTimeToNextAdd(2, ""), "00M:01S");
    EXPECT_FALSE(timer.IsAvailable());

    // Exactly 3600 seconds are enough. One second earlier the claim was still missing.
    clock.Set(At(13));
    timer.PreloadData();
    EXPECT_TRUE(timer.IsAvailable());
    EXPECT_EQ(store.GetInt(key, -1), 1);
    EXPECT_EQ(StoredTime(key), At(13));
}

TEST_F(MiniTimeRefillTest, TakingFromAFullTimerStartsItsPeriodThen) {
    const std::string key = "refill_ads_key_arf_c";
    MiniTimeRefill timer = Open(3600, key); // made at 12:00, full
    clock.Set(At(14));
    // The period starts at 14:00, when the timer stops being full. Counted from 12:00, the hour
    // would already be over and the claim would return at once.
    timer.Consume(1);
    EXPECT_FALSE(timer.IsAvailable()) << "a claim taken two hours after the timer was made is no free second one";
    EXPECT_EQ(timer.GetTimeToNextAdd(2, ""), "60M:00S");
    EXPECT_EQ(StoredTime(key), At(14));
    clock.Set(At(14, 59, 59));
    EXPECT_FALSE(Open(3600, key).IsAvailable());
    clock.Set(At(15));
    EXPECT_TRUE(Open(3600, key).IsAvailable());
}

TEST_F(MiniTimeRefillTest, StoredValuesOutOfRangeAreReadIntoIt) {
    const std::string key = "refill_ads_key_arf_c";
    struct Case {
        int stored;
        int read;
    };
    // A value far below zero, waiting since long ago, is caught up on in one step at load (not one period
    // at a time, which never ended); one far above is held at the most a timer keeps.
    for (const Case c : {Case{INT_MIN, 1}, Case{-2000000000, 1}, Case{INT_MAX, MiniTimeRefill::kMaxClaims}}) {
        store.SetInt(key, c.stored);
        store.SetString("LTA" + key, "1/1/2000 1:00:00 AM");
        MiniTimeRefill timer = Open(3600, key);
        // About 236 thousand hours lie between the stored time and the clock, far fewer than the
        // two billion claims missing in the second case. The count still reads 1, so the catch-up
        // goes straight to the maximum and does not add one claim per period.
        EXPECT_EQ(timer.cv, c.read) << c.stored;
        // False lifts the timer's own maximum of 1 but not kMaxClaims. A plain 1 + INT_MAX would
        // overflow.
        timer.Add(INT_MAX, false);
        EXPECT_EQ(timer.cv, MiniTimeRefill::kMaxClaims) << "adding stops at the most a timer keeps";
    }
}

TEST_F(MiniTimeRefillTest, TimeSpentClosedCountsFromTheEndOfTheLastPeriod) {
    const std::string key = "refill_ads_key_arf_c";
    // The timer is a temporary, so what the next Open finds is what Consume has already stored.
    Open(3600, key).Consume(1);
    clock.Set(At(15, 30));
    const MiniTimeRefill reopened = Open(3600, key);
    EXPECT_TRUE(reopened.IsAvailable());
    EXPECT_EQ(reopened.cv, 1) << "one claim at most";
    // Three periods ended by 15:30, but the first one filled the timer, so the time stops at
    // 13:00.
    EXPECT_EQ(reopened.ltc, At(13)) << "moved on by one period only";
    EXPECT_EQ(StoredTime(key), At(13));
}

TEST_F(MiniTimeRefillTest, TheFreeBoxReturnsThreeHoursLaterAcrossARestart) {
    clock.Set(At(10));
    Open(10800, "key_ads_box").Consume(1);
    clock.Set(At(12, 59, 59));
    EXPECT_FALSE(Open(10800, "key_ads_box").IsAvailable());
    clock.Set(At(13));
    EXPECT_TRUE(Open(10800, "key_ads_box").IsAvailable());
}

TEST_F(MiniTimeRefillTest, AClockSetBackRestartsThePeriodFromTheNewTime) {
    const std::string key = "refill_ads_key_arf_g";
    MiniTimeRefill timer = Open(3600, key);
    timer.Consume(1);  // at 12:00
    clock.Set(At(10)); // the player sets the device two hours back
    timer.PreloadData();
    EXPECT_FALSE(timer.IsAvailable()) << "going back grants nothing";
    // Measured from the old 12:00, the wait at 10:00 would be three hours. The period starts again
    // at 10:00 instead, which leaves one hour.
    EXPECT_EQ(timer.GetTimeToNextAdd(2, ""), "60M:00S") << "never more than one period to wait";
    EXPECT_EQ(StoredTime(key), At(10));

    clock.Set(At(11));
    EXPECT_TRUE(Open(3600, key).IsAvailable()) << "one period after the new time, across a restart too";
}

TEST_F(MiniTimeRefillTest, CountdownText) {
    MiniTimeRefill timer = Open(7200, "refill_ads_key_arf_g");
    timer.Consume(1);
    struct Case {
        int waited;
        const char* text;
    };
    // Waiting 6895 of 7200 seconds leaves 305, shown as 05M:05S. Minutes do not roll over into
    // hours, so 7199 seconds left read 119M:59S. The clock moves back between some cases but never
    // before the claim at 12:00, so the period does not restart.
    for (const Case c : {Case{7200 - 305, "05M:05S"}, Case{7200 - 3599, "59M:59S"}, Case{1, "119M:59S"},
                         Case{7200 - 600, "10M:00S"}, Case{7200 - 9, "00M:09S"}}) {
        clock.Set(At(12) + seconds{c.waited});
        timer.PreloadData();
        EXPECT_EQ(timer.GetTimeToNextAdd(2, "full"), c.text) << c.waited << " s waited";
        EXPECT_EQ(timer.GetTimeToNextAdd(1, "full"), "") << "only the minutes-and-seconds kind is a countdown";
    }
}

TEST_F(MiniTimeRefillTest, ProgressFollowsThePeriod) {
    MiniTimeRefill timer = Open(3600, "refill_ads_key_arf_fc");
    // A full timer shows complete progress, although no period is running.
    EXPECT_FLOAT_EQ(timer.GetProgressTime(), 1.0f);
    timer.Consume(1);
    EXPECT_FLOAT_EQ(timer.GetProgressTime(), 0.0f);
    clock.Set(At(12, 45));
    timer.PreloadData();
    EXPECT_FLOAT_EQ(timer.GetProgressTime(), 0.75f);
}

TEST_F(MiniTimeRefillTest, AddsBeyondTheMaximumAreTakenWithoutWaiting) {
    const std::string key = "refill_ads_key_arf_g";
    MiniTimeRefill timer = Open(7200, key);
    timer.Consume(1);
    // Passing false lets the count go over the maximum of 1, here from 0 to 2; passing true, as at
    // the end, turns 0 + 5 into 1.
    timer.Add(1, false);
    timer.Add(1, false);
    EXPECT_EQ(timer.cv, 2);
    timer.Consume(1);
    EXPECT_EQ(timer.ltc, At(12)) << "taking from above the maximum starts no period";
    timer.Consume(1);
    EXPECT_FALSE(timer.IsAvailable());
    timer.Consume(1);
    EXPECT_EQ(timer.cv, 0) << "taking more than there is does nothing";

    EXPECT_TRUE(timer.Add(5, true));
    EXPECT_EQ(timer.cv, 1) << "capped at the maximum";
}

TEST_F(MiniTimeRefillTest, AnUnreadableStoredTimeCountsFromNow) {
    const std::string key = "refill_ads_key_arf_wc";
    store.SetInt(key, 0);
    store.SetString("LTA" + key, "not a time");
    // Load takes the current time as the start of the period, so bad text neither grants a claim
    // nor blocks the timer: a whole hour is left.
    MiniTimeRefill timer = Open(3600, key);
    EXPECT_FALSE(timer.IsAvailable());
    EXPECT_EQ(timer.GetTimeToNextAdd(2, ""), "60M:00S");
}

} // namespace
} // namespace game
