#pragma once
#include <map>
#include <set>
#include <string>

#include "engine/core/CurrentInstance.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace engine {

/// Music and sound effects over SDL_mixer. Opening the sound device may fail (no sound card, a server
/// without audio): then SDL's silent "dummy" driver is used, so everything works and nothing is heard.
///
/// Paths are file paths. A file that cannot be loaded is logged once and stays silent from then on.
/// While paused (the app is in the background) nothing is heard and new sounds are dropped; music asked for
/// meanwhile starts on Resume. One instance is current at a time (set in the constructor, restored in the
/// destructor).
class Audio : public CurrentInstance<Audio> {
public:
    Audio();
    ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    /// The mixer is open, on a real device or the silent one. When false every call does nothing.
    bool IsOpen() const { return m_Open; }
    /// The SDL audio driver in use ("dummy" when silent), empty when not open.
    const std::string& DriverName() const { return m_Driver; }

    /// Replaces the music; asking for the track already playing keeps it going.
    void PlayMusic(const std::string& path, bool loop = true);
    void PlaySound(const std::string& path);

    /// 0..1 (clamped). Muting keeps the volume for when it is unmuted; muted music goes on playing unheard.
    void SetMusicVolume(float volume);
    void SetSoundVolume(float volume);
    void SetMusicMuted(bool muted);
    void SetSoundMuted(bool muted);

    void Pause();
    void Resume();
    bool IsPaused() const { return m_Paused; }

private:
    bool OpenMixer();
    Mix_Chunk* LoadSound(const std::string& path);
    void ApplyMusicVolume() const;
    void ApplySoundVolume() const;
    void LogMissing(const std::string& path);

    bool m_Open = false;
    std::string m_Driver;
    std::map<std::string, Mix_Chunk*> m_Sounds; // nullptr: could not be loaded
    Mix_Music* m_Music = nullptr;
    std::string m_MusicPath;
    std::set<std::string> m_Missing;
    float m_MusicVolume = 1.0f;
    float m_SoundVolume = 1.0f;
    bool m_MusicMuted = false;
    bool m_SoundMuted = false;
    bool m_Paused = false;
};

} // namespace engine
