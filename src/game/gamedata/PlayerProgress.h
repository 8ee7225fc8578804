#pragma once
#include "game/gamedata/GameTypes.h"

namespace game {

/// What the tables need of the player: the skull count that picks the map, the level that sizes a box's
/// gold, and the counters a box's rewards are credited to. The profile is the one implementation; it tells
/// the game data about itself when it loads, so the tables never reach up into the profile.
class PlayerProgress {
public:
    virtual int GetSkullCount() const = 0;
    virtual int GetCurrentLevel() const = 0;
    virtual void AddResource(int amount, ItemType itemType) = 0;

protected:
    ~PlayerProgress() = default;
};

} // namespace game
