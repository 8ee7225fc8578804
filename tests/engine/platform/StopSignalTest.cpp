// Stop signals: the first asks to stop, a second while stopping is absorbed, the third ends the process.

#include "engine/platform/StopSignal.h"

#include <gtest/gtest.h>

#include <csignal>
#include <unistd.h>

namespace engine {
namespace {

// Each case runs in a child process of its own, so the handlers never reach the test runner.
[[noreturn]] void RaiseAndReport(int first, int second, int times) {
    StopSignal::Install();
    for (int i = 0; i < times; ++i) std::raise(i == 0 ? first : second);
    _exit(StopSignal::Received() == first ? 0 : 1);
}

TEST(StopSignalDeathTest, SecondRequestIsAbsorbedAndTheThirdEndsTheProcess) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    struct Case {
        int first, second, times;
    };
    for (const Case c : {Case{SIGTERM, SIGTERM, 1}, Case{SIGTERM, SIGTERM, 2}, Case{SIGINT, SIGTERM, 2}}) {
        EXPECT_EXIT(RaiseAndReport(c.first, c.second, c.times), ::testing::ExitedWithCode(0), "")
            << c.first << " then " << c.times - 1 << " x " << c.second;
    }
    EXPECT_EXIT(RaiseAndReport(SIGTERM, SIGTERM, 3), ::testing::KilledBySignal(SIGTERM), "");
    EXPECT_EXIT(RaiseAndReport(SIGINT, SIGINT, 3), ::testing::KilledBySignal(SIGINT), "");
}

} // namespace
} // namespace engine
