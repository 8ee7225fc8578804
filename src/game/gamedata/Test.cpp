/*
 * Lists the kill gold for levels 1 to 30 by asking GameDataTables once per level with this
 * object's other fields, then logs the text and returns it.
 */
#include "game/gamedata/Test.h"

#include <spdlog/spdlog.h>

#include "game/gamedata/GameDataTables.h"

namespace game {

std::string Test::TestReward() const {
    constexpr int kLevels = 30;
    std::string text;
    for (int level = 1; level <= kLevels; ++level) {
        text += std::to_string(level) + "=" +
                std::to_string(GameDataTables::GetBonusGoldPerKill(tier, level, star, feed, streak, false)) + "\n";
    }
    spdlog::info("Kill gold of tier {}, star {}, streak {}, feed {}, by level:\n{}", tier, star, streak, feed, text);
    return text;
}

} // namespace game
