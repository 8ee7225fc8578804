#include "engine/audio/Audio.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include <SDL.h>
#include <SDL_mixer.h>
#include <spdlog/spdlog.h>

#include "engine/audio/Headroom.h"
#include "engine/tasks/TaskRunner.h"

namespace engine {

namespace {
constexpr int kChannels = 16;
constexpr std::size_t kMaxPending = 32;
constexpr int kFadeMs = static_cast<int>(Audio::kFadeSeconds * 1000);

float Clamp01(float volume) { return std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f); }

int MixerVolume(float level) { return static_cast<int>(std::floor(Clamp01(level) * MIX_MAX_VOLUME)); }

bool OpenMixer() { return Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) == 0; }

// SDL_AUDIODRIVER naming a driver this SDL does not have fails the whole audio start; the silent
// driver is chosen here, on the main thread, since hints are not for other threads.
void AvoidUnknownDriver() {
    const char* wanted = SDL_getenv("SDL_AUDIODRIVER");
    if (!wanted || !*wanted) return;
    for (int i = 0; i < SDL_GetNumAudioDrivers(); ++i)
        if (std::strcmp(SDL_GetAudioDriver(i), wanted) == 0) return;
    spdlog::info("Audio: no driver \"{}\", going on silently", wanted);
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
}

// The loudest sample of a decoded effect, 0..1; 1 where the mixer's format is not the 16-bit one.
float PeakOf(const Mix_Chunk& chunk) {
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    if (!Mix_QuerySpec(&frequency, &format, &channels) || format != AUDIO_S16SYS) return 1.0f;
    const std::size_t count = chunk.alen / sizeof(std::int16_t);
    int top = 0;
    for (std::size_t i = 0; i < count; ++i) {
        std::int16_t sample;
        std::memcpy(&sample, chunk.abuf + i * sizeof sample, sizeof sample);
        top = std::max(top, std::abs(static_cast<int>(sample)));
    }
    return static_cast<float>(top) / 32768.0f;
}
} // namespace

Audio::Audio(bool device) : m_WantDevice(device) {
    if (!device) return;
    AvoidUnknownDriver();
    m_Opener = TaskRunner::Create("audio");
    m_Opener->Post([this] { OpenDevice(); });
}

Audio::~Audio() {
    if (m_Opener) m_Opener->Stop(); // an open not yet begun is dropped; one under way ends first
    if (!m_OpenResult) return;
    AdoptDecoded(); // decoded but never handed over: freed below with the rest
    Mix_HaltChannel(-1);
    Mix_HaltMusic(); // before any free: freeing a track that fades out waits for the fade
    for (auto& [file, chunk] : m_Chunks)
        if (chunk.chunk) Mix_FreeChunk(chunk.chunk);
    for (auto& [name, music] : m_Tracks)
        if (music) Mix_FreeMusic(music);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
}

// On the opener's task: touches nothing of this object but the result and the flag.
void Audio::OpenDevice() {
    bool open = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (open && !OpenMixer()) {
        spdlog::info("Audio: no sound device ({}), going on silently", SDL_GetError());
        // The subsystem stays counted as started, so the mixer does not start it again over the driver.
        SDL_AudioQuit();
        open = SDL_AudioInit("dummy") == 0 && OpenMixer();
        if (!open) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    } else if (!open) {
        spdlog::info("Audio: the audio system did not start ({}); no audio", SDL_GetError());
    }
    m_OpenResult = open;
    SDL_TLSCleanup(); // SDL keeps per-thread state (its error text) that only threads it made free
    m_OpenDone.store(true, std::memory_order_release);
}

void Audio::SetBank(SoundBank bank) {
    m_Bank = std::move(bank);
    if (!m_WantDevice) return;
    std::set<std::string> files; // names may share a file: it is decoded once
    for (const auto& [name, entry] : m_Bank.Entries())
        if (!entry.music) files.insert(entry.file.string());
    m_Opener->Post([this, files = std::move(files)] { Decode(files); });
}

// On the opener's task, after the open: the mixer's format is known, and nothing plays yet.
void Audio::Decode(const std::set<std::string>& files) {
    std::vector<Decoded> decoded;
    if (m_OpenResult) {
        for (const std::string& file : files) {
            Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
            decoded.push_back({file, chunk, chunk ? PeakOf(*chunk) : 0.0f, chunk ? "" : Mix_GetError()});
        }
    }
    SDL_TLSCleanup();
    std::lock_guard lock(m_DecodedLock);
    m_Decoded = std::move(decoded);
    m_DecodeDone.store(true, std::memory_order_release);
}

void Audio::AdoptDecoded() {
    if (!m_DecodeDone.exchange(false, std::memory_order_acquire)) return;
    std::lock_guard lock(m_DecodedLock);
    for (Decoded& d : m_Decoded) {
        if (m_Chunks.contains(d.file)) { // asked for and loaded before the task got to it
            if (d.chunk) Mix_FreeChunk(d.chunk);
            continue;
        }
        m_Chunks.emplace(d.file, Chunk{d.chunk, d.peak, d.error});
    }
    m_Decoded.clear();
}

void Audio::WaitUntilOpen() {
    if (!m_WantDevice) return;
    m_Opener->Flush();
    if (m_OpenDone.load(std::memory_order_acquire)) AdoptDevice();
}

void Audio::AdoptDevice() {
    m_WantDevice = false; // adopted: from now on the mixer answers, or nothing does
    if (!m_OpenResult) {
        spdlog::info("Audio: no audio at all");
        m_Pending.clear();
        return;
    }
    m_Open = true;
    m_Driver = SDL_GetCurrentAudioDriver();
    Mix_AllocateChannels(kChannels);
    m_Voices.assign(kChannels, {});
    AdoptDecoded();
    StartWantedMusic(true);
    for (const Pending& p : std::exchange(m_Pending, {}))
        if (const SoundEntry* entry = m_Bank.Find(p.name)) StartSound(p.name, *entry, p.volume);
}

void Audio::Update(double seconds) {
    if (m_WantDevice && m_OpenDone.load(std::memory_order_acquire)) AdoptDevice();
    m_StartedThisFrame.clear();
    if (!m_Open) return;
    AdoptDecoded();
    for (std::size_t ch = 0; ch < m_Voices.size(); ++ch)
        if (!m_Voices[ch].name.empty() && !Mix_Playing(static_cast<int>(ch))) m_Voices[ch] = {};
    UpdateMusic(seconds);
    ApplyEffectLevels();
}

// --- Effects ---

void Audio::LogMissing(const std::string& name, const std::string& what, const std::string& why) {
    if (m_Missing.insert(name).second) spdlog::info("Audio: {} \"{}\"{}{}", what, name, why.empty() ? "" : ": ", why);
}

const Audio::Chunk& Audio::LoadChunk(const std::string& name, const SoundEntry& entry) {
    const std::string file = entry.file.string();
    auto it = m_Chunks.find(file);
    if (it == m_Chunks.end()) {
        Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
        it = m_Chunks.emplace(file, Chunk{chunk, chunk ? PeakOf(*chunk) : 0.0f, chunk ? "" : Mix_GetError()}).first;
    }
    if (!it->second.chunk) LogMissing(name, "cannot load the sound", it->second.error);
    return it->second;
}

void Audio::PlaySound(const std::string& name, float volume) {
    if (m_SoundMuted || IsHeld()) return;
    const SoundEntry* entry = m_Bank.Find(name);
    if (!entry || entry->music) {
        LogMissing(name, "no sound named", "");
        return;
    }
    volume = Clamp01(volume) * entry->volume;
    if (volume * m_SoundVolume <= 0.0f) return;
    if (!m_StartedThisFrame.insert(name).second) return;
    if (m_Open) {
        if (!StartSound(name, *entry, volume)) return;
    } else if (m_WantDevice) {
        if (m_Pending.size() >= kMaxPending) return;
        m_Pending.push_back({name, volume});
    }
    Record(name);
}

bool Audio::StartSound(const std::string& name, const SoundEntry& entry, float volume) {
    const Chunk& chunk = LoadChunk(name, entry);
    if (!chunk.chunk) return false;
    const auto same = std::count_if(m_Voices.begin(), m_Voices.end(), [&](const Voice& v) { return v.name == name; });
    if (same >= entry.voices) return false;
    const auto free = std::find_if(m_Voices.begin(), m_Voices.end(), [](const Voice& v) { return v.name.empty(); });
    if (free == m_Voices.end()) return false; // every voice busy: dropped
    const int channel = static_cast<int>(free - m_Voices.begin());
    *free = {name, chunk.peak, volume};
    ApplyEffectLevels(); // its level is set before it sounds
    if (Mix_PlayChannel(channel, chunk.chunk, 0) < 0) {
        *free = {};
        return false;
    }
    return true;
}

void Audio::ApplyEffectLevels() {
    std::vector<float> levels;
    for (const Voice& v : m_Voices)
        if (!v.name.empty()) levels.push_back(v.volume * m_SoundVolume * v.peak);
    const SoundEntry* track = m_PlayingMusic.empty() ? nullptr : m_Bank.Find(m_PlayingMusic);
    m_EffectScale = HeadroomScale(track ? m_MusicLevel * track->peak : 0.0f, levels);
    for (std::size_t ch = 0; ch < m_Voices.size(); ++ch)
        if (!m_Voices[ch].name.empty())
            Mix_Volume(static_cast<int>(ch), MixerVolume(m_Voices[ch].volume * m_SoundVolume * m_EffectScale));
}

void Audio::Record(const std::string& name) {
    ++m_SoundCounts[name];
    m_RecentSounds.push_back(name);
    if (m_RecentSounds.size() > kRecentSounds) m_RecentSounds.pop_front();
}

void Audio::SetListener(glm::vec2 at, float fullRange, float silentRange) {
    m_Listener = at;
    m_FullRange = fullRange;
    m_SilentRange = std::max(silentRange, fullRange);
}

float Audio::LevelAt(glm::vec2 where) const {
    const float d = glm::distance(where, m_Listener);
    if (d <= m_FullRange) return 1.0f;
    if (d >= m_SilentRange) return 0.0f;
    return (m_SilentRange - d) / (m_SilentRange - m_FullRange);
}

void Audio::PlaySoundAt(const std::string& name, glm::vec2 where) { PlaySound(name, LevelAt(where)); }

// --- Music ---

Mix_Music* Audio::LoadMusic(const std::string& name, const SoundEntry& entry) {
    if (auto it = m_Tracks.find(name); it != m_Tracks.end()) return it->second;
    Mix_Music* music = Mix_LoadMUS(entry.file.string().c_str());
    if (!music) LogMissing(name, "cannot load the track", Mix_GetError());
    m_Tracks.emplace(name, music);
    return music;
}

float Audio::MusicTarget() const {
    const SoundEntry* track = m_PlayingMusic.empty() ? nullptr : m_Bank.Find(m_PlayingMusic);
    if (!track || m_MusicMuted) return 0.0f;
    return m_MusicVolume * track->volume * (m_Ducked ? kDuckLevel : 1.0f);
}

void Audio::PlayMusic(const std::string& name) {
    if (name == m_WantedMusic) return;
    m_WantedMusic = name;
    if (m_WantDevice) return; // the device is still opening: it starts the track
    if (m_Open && !m_PlayingMusic.empty() && Mix_PlayingMusic()) {
        if (!m_FadingOut) Mix_FadeOutMusic(kFadeMs);
        m_FadingOut = true; // Update starts the new track when the old one is gone
        return;
    }
    StartWantedMusic(true);
}

void Audio::StartWantedMusic(bool fadeIn) {
    m_PlayingMusic.clear();
    const SoundEntry* track = m_WantedMusic.empty() ? nullptr : m_Bank.Find(m_WantedMusic);
    if (m_MusicMuted || !track) {
        if (!m_WantedMusic.empty() && !track) LogMissing(m_WantedMusic, "no track named", "");
        return;
    }
    if (m_Open) {
        Mix_Music* music = LoadMusic(m_WantedMusic, *track);
        if (!music) return;
        m_PlayingMusic = m_WantedMusic;
        m_MusicLevel = MusicTarget();
        Mix_VolumeMusic(MixerVolume(m_MusicLevel));
        if ((fadeIn ? Mix_FadeInMusic(music, -1, kFadeMs) : Mix_PlayMusic(music, -1)) != 0) {
            spdlog::info("Audio: cannot play \"{}\": {}", m_WantedMusic, Mix_GetError());
            m_PlayingMusic.clear();
            return;
        }
        if (IsHeld()) Mix_PauseMusic();
    } else {
        m_PlayingMusic = m_WantedMusic;
    }
    ++m_MusicCounts[m_PlayingMusic];
}

void Audio::UpdateMusic(double seconds) {
    if (m_FadingOut && !Mix_PlayingMusic()) {
        m_FadingOut = false;
        StartWantedMusic(true);
    }
    if (m_PlayingMusic.empty()) return;
    const float target = MusicTarget();
    const float step = static_cast<float>(seconds / kDuckSeconds);
    m_MusicLevel = m_MusicLevel < target ? std::min(target, m_MusicLevel + step) : std::max(target, m_MusicLevel - step);
    Mix_VolumeMusic(MixerVolume(m_MusicLevel));
}

std::string Audio::AudibleMusic() const { return IsHeld() ? std::string() : m_PlayingMusic; }

// --- Levels and holds ---

void Audio::SetMusicVolume(float volume) { m_MusicVolume = Clamp01(volume); }

void Audio::SetSoundVolume(float volume) { m_SoundVolume = Clamp01(volume); }

void Audio::SetMusicMuted(bool muted) {
    if (muted == m_MusicMuted) return;
    m_MusicMuted = muted;
    if (!muted) {
        if (!m_WantDevice) StartWantedMusic(true);
        return;
    }
    // Silent within the frame, not after a fade.
    if (m_Open) Mix_HaltMusic();
    m_PlayingMusic.clear();
    m_FadingOut = false;
    m_MusicLevel = 0;
}

void Audio::SetSoundMuted(bool muted) {
    m_SoundMuted = muted;
    if (muted && m_Open) Mix_HaltChannel(-1);
    if (muted) m_Pending.clear();
}

void Audio::Hold(AudioHold reason) {
    const bool was = IsHeld();
    m_Holds |= static_cast<unsigned>(reason);
    if (was || !m_Open) return;
    Mix_PauseMusic();
    // Effects belong to their moment: one resumed after an advertisement or a trip away is out of place.
    Mix_HaltChannel(-1);
    m_Pending.clear();
}

void Audio::Release(AudioHold reason) {
    const bool was = IsHeld();
    m_Holds &= ~static_cast<unsigned>(reason);
    if (!was || IsHeld() || !m_Open) return;
    Mix_ResumeMusic();
}

} // namespace engine
