#pragma once
#include <atomic>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/audio/SoundBank.h"
#include "engine/core/CurrentInstance.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace engine {

class TaskRunner;

/// Why nothing may be heard for a while; several may hold at once.
enum class AudioHold : unsigned { Background = 1, FullScreenAd = 2 };

/// Music and sound effects over SDL_mixer, asked for by the names of a SoundBank.
///
/// The sound device opens on a task runner of its own, so the start does not wait for it (that takes a
/// tenth of a second or more); what is asked for before it is open is kept and played once it is. Where
/// no device works, SDL's silent "dummy" driver is used. Without a device (headless) nothing is played.
///
/// In every mode the sounds and tracks that were asked for and would be heard are recorded (for tests
/// and the run's report): a muted, held or inaudible request is not. With a device, at most the entry's
/// `voices` of one effect play at once, and one effect starts at most once a frame (copies started
/// together only add up to noise); effects are scaled together, when needed, so that the sum of every
/// voice and the music cannot exceed full scale: the mix never clips.
///
/// Music: one track at a time; asking for another fades the current one out, then the new one in.
/// It is quieter while ducked (a popup), and stops at once when muted; unmuted, the track asked for
/// last starts again. Held (the app in the background, a full-screen advertisement), nothing is heard:
/// the effects playing stop, new ones are dropped, and the music goes on where it was when the last hold
/// ends.
///
/// One instance is current at a time (set in the constructor, restored in the destructor). Every call
/// is for the main thread.
class Audio : public CurrentInstance<Audio> {
public:
    static constexpr double kFadeSeconds = 0.4;     ///< each half of a change of track
    static constexpr float kDuckLevel = 0.4f;       ///< music under a popup, of its level
    static constexpr double kDuckSeconds = 0.25;    ///< to go down or back up
    static constexpr std::size_t kRecentSounds = 256;

    /// `device`: open a sound device (off the frame); false: play nothing, record only.
    explicit Audio(bool device = true);
    ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    /// The table of sounds. Given while the device opens, its effects are decoded there too, so the first
    /// of each costs a frame no more than the next; otherwise each is decoded when first asked for.
    void SetBank(SoundBank bank);
    const SoundBank& Bank() const { return m_Bank; }

    /// Once a frame: takes the device once it is open, plays what waited for it, moves the fades and
    /// the music's level, and frees the voices that ended.
    void Update(double seconds);
    /// Blocks until the device is open or has failed (tests; the start never waits).
    void WaitUntilOpen();
    /// The mixer is open, on a real device or the silent one.
    bool IsOpen() const { return m_Open; }
    /// The SDL audio driver in use ("dummy" when silent), empty when not open.
    const std::string& DriverName() const { return m_Driver; }

    /// The track to play from now on (looping); asking for the one playing keeps it going; "" stops.
    void PlayMusic(const std::string& name);
    /// `volume` (0..1) on top of the sound's own; 0 plays nothing.
    void PlaySound(const std::string& name, float volume = 1.0f);
    /// Where the listener is (the camera), in world units, and over what distance an effect fades out:
    /// full within `fullRange`, silent from `silentRange`.
    void SetListener(glm::vec2 at, float fullRange, float silentRange);
    /// An effect at a place in the world: quieter the farther it is from the listener.
    void PlaySoundAt(const std::string& name, glm::vec2 where);
    /// The level of an effect at `where`, 0..1.
    float LevelAt(glm::vec2 where) const;

    /// 0..1 (clamped): the player's levels, kept while muted.
    void SetMusicVolume(float volume);
    void SetSoundVolume(float volume);
    void SetMusicMuted(bool muted);
    void SetSoundMuted(bool muted);
    void SetDucked(bool ducked) { m_Ducked = ducked; }

    void Hold(AudioHold reason);
    void Release(AudioHold reason);
    bool IsHeld() const { return m_Holds != 0; }
    bool IsHeld(AudioHold reason) const { return (m_Holds & static_cast<unsigned>(reason)) != 0; }

    // The record.
    /// Effects started (or that would have been), by name.
    const std::map<std::string, int>& SoundCounts() const { return m_SoundCounts; }
    /// The last kRecentSounds of them, oldest first.
    const std::deque<std::string>& RecentSounds() const { return m_RecentSounds; }
    /// Times each track started to be heard.
    const std::map<std::string, int>& MusicCounts() const { return m_MusicCounts; }
    /// The track heard now: empty when none is asked for, the music is muted or held.
    std::string AudibleMusic() const;
    /// The track asked for last, heard or not.
    const std::string& WantedMusic() const { return m_WantedMusic; }
    /// The factor effects are scaled by for headroom now (1 when everything fits).
    float EffectScale() const { return m_EffectScale; }

private:
    struct Voice {
        std::string name;
        float peak = 0;   ///< the loudest sample of its file, 0..1
        float volume = 0; ///< the entry's level × the level asked for (the player's comes on top)
    };
    struct Pending {
        std::string name;
        float volume;
    };
    struct Chunk {
        Mix_Chunk* chunk;  ///< nullptr: it could not be loaded (`error` says why)
        float peak;        ///< its loudest sample, 0..1
        std::string error;
    };
    struct Decoded {
        std::string file;
        Mix_Chunk* chunk; ///< nullptr: it did not decode (`error` says why)
        float peak;
        std::string error;
    };

    void OpenDevice();
    void AdoptDevice();
    /// On the opener's task: decodes the effects' files for the mixer.
    void Decode(const std::set<std::string>& files);
    void AdoptDecoded();
    const Chunk& LoadChunk(const std::string& name, const SoundEntry& entry);
    Mix_Music* LoadMusic(const std::string& name, const SoundEntry& entry);
    /// Starts it on a free voice within its voice limit; false when it could not.
    bool StartSound(const std::string& name, const SoundEntry& entry, float volume);
    void Record(const std::string& name);
    /// The music's level now (0..1 of the mixer), from the player's volume, the track's and ducking.
    float MusicTarget() const;
    void UpdateMusic(double seconds);
    void StartWantedMusic(bool fadeIn);
    void ApplyEffectLevels();
    /// Logs a sound or track that cannot be played, once per name.
    void LogMissing(const std::string& name, const std::string& what, const std::string& why);

    SoundBank m_Bank;
    bool m_WantDevice;
    std::atomic<bool> m_OpenDone{false};
    bool m_OpenResult = false;
    bool m_Open = false;
    std::string m_Driver;
    std::vector<Pending> m_Pending; ///< asked for before the device was open
    std::mutex m_DecodedLock;
    std::vector<Decoded> m_Decoded; ///< handed over by the opener's task
    std::atomic<bool> m_DecodeDone{false};

    std::map<std::string, Chunk> m_Chunks;       ///< by file
    std::map<std::string, Mix_Music*> m_Tracks;  ///< nullptr: could not be loaded
    std::set<std::string> m_Missing;
    std::vector<Voice> m_Voices;                 ///< by mixer channel; empty name: free
    std::set<std::string> m_StartedThisFrame;
    float m_EffectScale = 1.0f;

    std::string m_WantedMusic;  ///< asked for last
    std::string m_PlayingMusic; ///< on the mixer now (fading out, perhaps)
    bool m_FadingOut = false;
    float m_MusicLevel = 0;     ///< the level set on the mixer, moving towards MusicTarget()

    glm::vec2 m_Listener{0.0f};
    float m_FullRange = 1e9f, m_SilentRange = 2e9f;
    float m_MusicVolume = 1.0f;
    float m_SoundVolume = 1.0f;
    bool m_MusicMuted = false;
    bool m_SoundMuted = false;
    bool m_Ducked = false;
    unsigned m_Holds = 0;

    std::map<std::string, int> m_SoundCounts;
    std::deque<std::string> m_RecentSounds;
    std::map<std::string, int> m_MusicCounts;
    std::unique_ptr<TaskRunner> m_Opener; ///< last: made once everything its task uses exists
};

} // namespace engine
