#pragma once
#include "engine/core/Component.h"

namespace game {

/// Developer aid: each press of K counts one KILL_ENEMY for the daily quests. The app adds it in
/// developer mode only, since it moves quests toward their rewards.
class DailyQuestDevKey : public engine::Component {
protected:
    void Update() override;
};

} // namespace game
