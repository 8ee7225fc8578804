/*
 * Polls three keys each Update and, on the frame one goes down, acts directly on the end screen,
 * the player's fish or the daily quests.
 */
#include "app/DevKeys.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "game/characters/Character.h"
#include "game/match/MatchData.h"
#include "game/profile/PlayerData.h"
#include "game/screens/UICEndGame.h"
#include "game/screens/UI_Game.h"
#include "game/util/Singleton.h"

namespace game {

void DevKeys::Update() {
    using engine::Input;
    using engine::Key;
    if (Input::GetKeyDown(Key::C)) {
        if (auto* end = Singleton<UI_Game>::Instance().OpenUI<UICEndGame>(UIID::UICEndGame))
            end->Setup(true, 1, 3, 1, 1000);
    }
    // With no fish, a dead one or an inactive one the key does nothing; otherwise the fish is
    // passed to its own OnHit.
    if (Input::GetKeyDown(Key::X)) {
        Character* player = Singleton<MatchData>::Instance().m_PlayerCharacter.Get();
        if (player && !player->m_IsDead && player->gameObject().activeInHierarchy()) player->OnHit(*player);
    }
    if (Input::GetKeyDown(Key::K)) {
        PlayerData::Instance().CollectDailyQuest(MissionTargetID::KILL_ENEMY, 1);
    }
}

} // namespace game
