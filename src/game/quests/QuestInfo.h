#pragma once
#include "game/gamedata/GameTypes.h"

namespace game {

/// What a quest's description is made of: its action and the id of its text in the language tables.
struct QuestInfo {
    MissionTargetID id = MissionTargetID::PLAY_LEVEL;
    int dID = 0;
};

} // namespace game
