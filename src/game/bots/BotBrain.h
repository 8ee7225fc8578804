#pragma once

namespace engine {
class GameObject;
}

namespace game {

/// Adds a BotController to a character's root object (which carries its Character and CharacterMovement).
/// With `forPlayer` it steers the player's fish instead of a bot's (autoplay): every other fish is prey
/// and the dash goes through the player's own dash rules.
void AddBotBrain(engine::GameObject& characterRoot, bool forPlayer);

} // namespace game
