/*
 * Passes the game's sound and vibration requests to the engine, dropping them when there is no
 * current audio or no profile.
 */
#include "game/sound/GameSound.h"

#include "engine/audio/Audio.h"
#include "engine/platform/Vibration.h"
#include "game/profile/PlayerData.h"
#include "game/sound/SoundNames.h"

namespace game::GameSound {

void Play(const std::string& name) {
    if (engine::Audio::HasCurrent()) engine::Audio::Current().PlaySound(name);
}

void PlayAt(const std::string& name, const glm::vec3& where) {
    // Distance is judged in the arena plane, so z is dropped.
    if (engine::Audio::HasCurrent()) engine::Audio::Current().PlaySoundAt(name, glm::vec2(where));
}

void PlayerKill(int killsInARow) {
    Play(Sounds::kKill);
    // Added to the kill sound, not instead of it: three in a row plays kKill and Combo_2.
    if (killsInARow >= 2) Play(Sounds::Combo(killsInARow));
}

void Vibrate(int milliseconds) {
    // Without a profile (the data check, benchmarks) nothing vibrates.
    if (PlayerData::Exists() && PlayerData::Instance().m_IsHapticOn) engine::Vibration::Vibrate(milliseconds);
}

} // namespace game::GameSound
