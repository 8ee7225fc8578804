#pragma once
#include <string>

#include "game/gamedata/GameTypes.h"

namespace game {

/// Anything a progress source can notify: told that `amount` of the action `id` happened.
class Observer {
public:
    virtual ~Observer() = default;
    /// The same notification with the amount as decimal text.
    virtual void onNotify(MissionTargetID id, const std::string& info) = 0;
    virtual void onNotify(MissionTargetID id, int amount) = 0;
};

} // namespace game
