#include "game/bots/BotBrain.h"

#include "engine/core/GameObject.h"
#include "game/bots/BotController.h"

namespace game {

void AddBotBrain(engine::GameObject& characterRoot, bool forPlayer) {
    BotController& brain = characterRoot.AddComponent<BotController>();
    brain.m_IsPlayerBrain = forPlayer;
    if (forPlayer) brain.m_CanAttackPlayer = true; // the player's own hit box is skipped anyway
}

} // namespace game
