#pragma once
#include <string>

namespace game {

/// Developer aid: the kill gold of one fish for levels 1 to 30, so the reward curve can be read at a
/// glance. The app prints it for `--kill-gold-table TIER,STAR,STREAK,FEED`.
struct Test {
    int tier = 1, star = 1, streak = 0, feed = 0;

    /// One line "level=gold" per level, 1 to 30; also written to the log once.
    std::string TestReward() const;
};

} // namespace game
