#pragma once
#include <string>

#include <glm/glm.hpp>

namespace game::GameSound {

// What the game's code calls where something is heard or felt. Each goes to the current audio and does
// nothing without one; the switches (music, sound, vibration) are the audio's and the profile's to apply.

/// A sound that is not in the world (the screens, the player's own doings).
void Play(const std::string& name);
/// A sound at a place in the arena: quieter the farther it is from the camera, silent beyond.
void PlayAt(const std::string& name, const glm::vec3& where);
/// The player's kill, and from the second kill in a row the chain's sound, rising with it.
void PlayerKill(int killsInARow);
/// A short buzz of the device (hits, deaths, claims), when the profile's vibration switch is on.
void Vibrate(int milliseconds);

} // namespace game::GameSound
