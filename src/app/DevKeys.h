#pragma once
#include "engine/core/Component.h"

namespace game {

/// Developer keys, added by the app in developer mode only, since they skip the game's rules:
/// C shows a won end screen, X kills the player's fish (to reach the revive screen), and each press of K
/// counts one KILL_ENEMY for the daily quests.
class DevKeys : public engine::Component {
protected:
    void Update() override;
};

} // namespace game
