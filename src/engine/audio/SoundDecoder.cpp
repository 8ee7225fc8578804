/*
 * Tests sound files by loading them through SDL_mixer and freeing them at once. The mixer is
 * opened for the object's lifetime, and a failed start is kept as a state that later checks
 * report. A returned string is the reason for a failure.
 */
#include "engine/audio/SoundDecoder.h"

#include <filesystem>

#include <SDL.h>
#include <SDL_mixer.h>

namespace engine {

SoundDecoder::SoundDecoder() {
    // The override priority beats an environment setting; the hint is reset after the start so
    // that later audio starts choose their driver normally.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    m_Open = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (m_Open && Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        // Undoes the first step, so the destructor has nothing to close when m_Open is false.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        m_Open = false;
    }
}

SoundDecoder::~SoundDecoder() {
    if (!m_Open) return;
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::optional<std::string> SoundDecoder::FileFault(const SoundEntry& entry) {
    std::error_code error;
    // With an error code, a failing file query yields false instead of throwing.
    if (!std::filesystem::is_regular_file(entry.file, error)) return "no such file";
    return std::nullopt;
}

std::optional<std::string> SoundDecoder::Fault(const SoundEntry& entry) const {
    if (auto fault = FileFault(entry)) return fault;
    if (!m_Open) return "the silent audio driver did not start: " + std::string(SDL_GetError());
    const std::string path = entry.file.string();
    if (entry.music) {
        Mix_Music* music = Mix_LoadMUS(path.c_str());
        if (!music) return std::string("does not decode: ") + Mix_GetError();
        // SDL_mixer gives a negative duration on error, which the test below treats like zero.
        const double seconds = Mix_MusicDuration(music);
        Mix_FreeMusic(music);
        if (seconds <= 0) return "holds no sound";
        return std::nullopt;
    }
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (!chunk) return std::string("does not decode: ") + Mix_GetError();
    const bool empty = chunk->alen == 0;
    Mix_FreeChunk(chunk);
    if (empty) return "holds no sound";
    return std::nullopt;
}

} // namespace engine
