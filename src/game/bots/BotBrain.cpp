#include "game/bots/BotBrain.h"

#include "engine/core/GameObject.h"
#include "game/bots/BotController.h"
#include "game/bots/BotSkillUser.h"

namespace game {

void AddBotBrain(engine::GameObject& characterRoot, bool forPlayer) {
    BotController& brain = characterRoot.AddComponent<BotController>();
    brain.m_IsPlayerBrain = forPlayer;
    if (!forPlayer) return;
    brain.m_CanAttackPlayer = true; // the player's own hit box is skipped anyway
    characterRoot.AddComponent<BotSkillUser>();
}

} // namespace game
