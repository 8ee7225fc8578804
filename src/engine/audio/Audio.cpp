#include "engine/audio/Audio.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <SDL.h>
#include <SDL_mixer.h>
#include <spdlog/spdlog.h>

namespace engine {

namespace {
float Clamp01(float volume) { return std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f); }

int MixerVolume(float volume, bool muted) { return muted ? 0 : static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }
} // namespace

Audio::Audio() {
    m_Open = OpenMixer();
    if (!m_Open) {
        spdlog::info("Audio: no sound device ({}), going on silently", SDL_GetError());
        // The hint must beat an SDL_AUDIODRIVER naming a driver that does not work here.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        m_Open = OpenMixer();
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
        if (!m_Open) spdlog::info("Audio: even the silent driver failed ({}); no audio", SDL_GetError());
    }
    if (!m_Open) return;
    m_Driver = SDL_GetCurrentAudioDriver();
    ApplyMusicVolume();
    ApplySoundVolume();
}

Audio::~Audio() {
    if (m_Open) {
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        for (auto& [path, chunk] : m_Sounds)
            if (chunk) Mix_FreeChunk(chunk);
        if (m_Music) Mix_FreeMusic(m_Music);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

bool Audio::OpenMixer() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

void Audio::LogMissing(const std::string& path) {
    if (m_Missing.insert(path).second) spdlog::info("Audio: cannot load {}: {}", path, Mix_GetError());
}

Mix_Chunk* Audio::LoadSound(const std::string& path) {
    auto it = m_Sounds.find(path);
    if (it != m_Sounds.end()) return it->second;
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (!chunk) LogMissing(path);
    m_Sounds.emplace(path, chunk);
    return chunk;
}

void Audio::PlayMusic(const std::string& path, bool loop) {
    if (!m_Open) return;
    if (m_Music && path == m_MusicPath && Mix_PlayingMusic()) return;
    if (m_Music) {
        Mix_FreeMusic(m_Music); // halts it
        m_Music = nullptr;
    }
    m_MusicPath = path;
    if (m_Missing.contains(path)) return;
    m_Music = Mix_LoadMUS(path.c_str());
    if (!m_Music) {
        LogMissing(path);
        return;
    }
    if (Mix_PlayMusic(m_Music, loop ? -1 : 0) != 0) {
        spdlog::info("Audio: cannot play {}: {}", path, Mix_GetError());
        return;
    }
    if (m_Paused) Mix_PauseMusic();
}

void Audio::PlaySound(const std::string& path) {
    if (!m_Open || m_Paused || m_SoundMuted) return;
    if (Mix_Chunk* chunk = LoadSound(path)) Mix_PlayChannel(-1, chunk, 0); // all channels busy: dropped
}

void Audio::ApplyMusicVolume() const {
    if (m_Open) Mix_VolumeMusic(MixerVolume(m_MusicVolume, m_MusicMuted));
}

void Audio::ApplySoundVolume() const {
    if (m_Open) Mix_Volume(-1, MixerVolume(m_SoundVolume, m_SoundMuted));
}

void Audio::SetMusicVolume(float volume) {
    m_MusicVolume = Clamp01(volume);
    ApplyMusicVolume();
}

void Audio::SetSoundVolume(float volume) {
    m_SoundVolume = Clamp01(volume);
    ApplySoundVolume();
}

void Audio::SetMusicMuted(bool muted) {
    m_MusicMuted = muted;
    ApplyMusicVolume();
}

void Audio::SetSoundMuted(bool muted) {
    m_SoundMuted = muted;
    ApplySoundVolume();
}

void Audio::Pause() {
    if (m_Paused) return;
    m_Paused = true;
    if (!m_Open) return;
    Mix_PauseMusic();
    Mix_Pause(-1);
}

void Audio::Resume() {
    if (!m_Paused) return;
    m_Paused = false;
    if (!m_Open) return;
    Mix_ResumeMusic();
    Mix_Resume(-1);
}

} // namespace engine
