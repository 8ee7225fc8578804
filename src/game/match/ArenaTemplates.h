#pragma once

namespace game {

/// Registers the arena map templates ("Map_1" … "Map_5"): the background layers with parallax,
/// water flow and light shafts that sit behind the fish.
void RegisterArenaTemplates();

} // namespace game
