// The developer aids: the frame-time monitor's average and label, and the kill-gold table.

#include <gtest/gtest.h>

#include <sstream>

#include "game/gamedata/GameDataTables.h"
#include "game/util/FPSMonitor.h"
#include "game/gamedata/Test.h"

namespace game {
namespace {

TEST(FPSMonitor, AveragesFrameTimesAndLabelsThemInMillisecondsAndFrames) {
    FPSMonitor monitor;
    monitor.Sample(0.1f); // first step: a tenth of the way from 0
    EXPECT_FLOAT_EQ(monitor.deltaTime, 0.01f);
    for (int i = 0; i < 200; ++i) monitor.Sample(1.0f / 60.0f);
    EXPECT_NEAR(monitor.deltaTime, 1.0f / 60.0f, 1e-5f);
    EXPECT_EQ(monitor.Label(), "16.7 ms (60 fps)");
    monitor.Sample(1.0f); // one stall moves the average a tenth of the way
    EXPECT_NEAR(monitor.deltaTime, 0.115f, 1e-3f);
    EXPECT_EQ(FPSMonitor().Label(), "0.0 ms (0 fps)"); // before any frame: no division by zero
}

TEST(KillGoldTable, ListsLevelsOneToThirtyWithTheirKillGold) {
    const game::Test test{.tier = 2, .star = 3, .streak = 2, .feed = 5};
    std::istringstream lines(test.TestReward());
    std::string line;
    int level = 0;
    while (std::getline(lines, line)) {
        ++level;
        EXPECT_EQ(line, std::to_string(level) + "=" +
                            std::to_string(GameDataTables::GetBonusGoldPerKill(2, level, 3, 5, 2, false)));
    }
    EXPECT_EQ(level, 30);
}

} // namespace
} // namespace game
