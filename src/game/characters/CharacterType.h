/*
 * Tells apart the player's fish, ordinary bots and bosses.
 */
#pragma once

namespace game {

enum class CharacterType { PLAYERCHARACTER = 0, BOTCHARACTER = 1, BOSS = 2 };

} // namespace game
