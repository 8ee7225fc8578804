#pragma once

#include <string>

namespace game {

// One arena of the map table, in unlock order.
struct MapConfig {
    int m_ID = 0;
    int m_SkullToPass = 0;          // skulls the player must own to leave this map
    int m_MaxCharacter = 0;         // roster size at match start, player included (at least 5)
    int m_EnemyCanAttackPlayer = 0; // how many of the starting bots may attack the player
    std::string m_Map;              // name of the arena map template
};

} // namespace game
