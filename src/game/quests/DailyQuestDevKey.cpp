/*
 * Turns a press of K into one counted kill, and does nothing while no profile instance exists.
 */
#include "game/quests/DailyQuestDevKey.h"

#include "engine/input/Input.h"
#include "game/profile/PlayerData.h"

namespace game {

void DailyQuestDevKey::Update() {
    if (!engine::Input::GetKeyDown(SDL_SCANCODE_K)) return;
    if (PlayerData* profile = PlayerData::Instance()) profile->CollectDailyQuest(MissionTargetID::KILL_ENEMY, 1);
}

} // namespace game
