/*
 * Tests the audio engine against SDL_mixer's real state, using the dummy driver so that no sound
 * card is needed. The fixture writes two WAV files once per suite, and Open gives most tests an
 * Audio with the test bank and an open device. Tests then make requests, step time with Frames and
 * compare the mixer's channels and music with what Audio recorded. The headless, listener and
 * headroom tests need no device. Mixer and environment are shared by the process, so each Audio
 * must be gone before the next test begins.
 */
#include "engine/audio/Audio.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

#include <SDL_mixer.h>
#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/spdlog.h>

#include "engine/audio/Headroom.h"

namespace engine {
namespace {

// Sets an environment variable for one test and puts the old value back.
class EnvOverride {
public:
    EnvOverride(const char* name, const char* value) : m_Name(name) {
        // The old value is copied before setenv, which may invalidate the pointer getenv returned.
        // An unset variable leaves m_Old empty, and the destructor then unsets it again instead of
        // leaving an empty value.
        if (const char* old = std::getenv(name)) m_Old = old;
        setenv(name, value, 1);
    }
    ~EnvOverride() {
        if (m_Old)
            setenv(m_Name.c_str(), m_Old->c_str(), 1);
        else
            unsetenv(m_Name.c_str());
    }

private:
    std::string m_Name;
    std::optional<std::string> m_Old;
};

// Ten seconds of 16-bit mono square wave at `amplitude` of full scale (0: silence) as a WAV file: long
// enough to be still playing when a loaded machine gets round to checking.
void WriteTone(const std::filesystem::path& file, double amplitude) {
    // 22050 * 10 = 220500 samples of 2 bytes each make 441000 data bytes.
    const std::uint32_t rate = 22050, samples = rate * 10, dataBytes = samples * 2;
    std::ofstream out(file, std::ios::binary);
    const auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    const auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // A RIFF size leaves out the 8 bytes of the tag and the size itself: 36 bytes of remaining
    // header plus the data.
    u32(36 + dataBytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1); // PCM
    u16(1); // mono
    u32(rate);
    // Bytes per second, then bytes per sample frame and bits per sample; all three must agree with
    // 16-bit mono or the file is decoded wrongly.
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(dataBytes);
    // Half of full scale is 16383.5, which lround takes to 16384. Even an amplitude of 1 gives
    // 32767, whose negative still fits 16 bits.
    const auto high = static_cast<std::int16_t>(std::lround(amplitude * 32767));
    for (std::uint32_t i = 0; i < samples; ++i) {
        // The sign flips every 50 samples, so a full wave takes 100 samples, about 220 Hz.
        const std::int16_t s = (i / 50) % 2 ? high : static_cast<std::int16_t>(-high);
        out.write(reinterpret_cast<const char*>(&s), 2);
    }
}

class AudioTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        std::filesystem::create_directories(Dir());
        WriteTone(Dir() / "silence.wav", 0.0);
        WriteTone(Dir() / "loud.wav", 0.5);
    }
    static void TearDownTestSuite() { std::filesystem::remove_all(Dir()); }
    // One folder per process: ctest runs the tests of this suite side by side.
    static std::filesystem::path Dir() {
        return std::filesystem::temp_directory_path() / ("finblade_audio_test_" + std::to_string(getpid()));
    }
    // The levels are chosen for the sums in the tests: "Menu" at 0.5 lands on 64 of the mixer's
    // 128 steps, and eight "Loud" voices peaking at 0.5 go far past full scale. "Gone" and "Lost"
    // name files that are never written.
    static SoundBank Bank() {
        SoundBank bank;
        bank.Add("Hit", {.file = Dir() / "silence.wav", .volume = 1.0f, .voices = 2});
        bank.Add("Star", {.file = Dir() / "silence.wav", .volume = 0.5f, .voices = 3});
        bank.Add("Loud", {.file = Dir() / "loud.wav", .volume = 1.0f, .voices = 8});
        bank.Add("Gone", {.file = Dir() / "no-such.wav", .volume = 1.0f, .voices = 1});
        bank.Add("Menu", {.file = Dir() / "silence.wav", .volume = 0.5f, .peak = 0.5f, .music = true});
        bank.Add("Match", {.file = Dir() / "silence.wav", .volume = 1.0f, .peak = 0.5f, .music = true});
        bank.Add("Lost", {.file = Dir() / "no-such.ogg", .volume = 1.0f, .music = true});
        return bank;
    }
    // An audio on the silent device, open.
    static std::unique_ptr<Audio> Open() {
        auto audio = std::make_unique<Audio>();
        audio->SetBank(Bank());
        audio->WaitUntilOpen();
        return audio;
    }
    // Advances the audio by whole frames of 1/60 s without waiting, so 60 frames count as one
    // second of level changes.
    static void Frames(Audio& audio, int count) {
        for (int i = 0; i < count; ++i) audio.Update(1.0 / 60.0);
    }

    // As a member it is set before the test body runs and restored after it, so every device
    // opened in between sees the dummy driver.
    EnvOverride driver{"SDL_AUDIODRIVER", "dummy"};
};

TEST_F(AudioTest, OpensOnItsOwnThreadAndFallsBackToTheSilentDriver) {
    for (const char* wanted : {"dummy", "no-such-driver"}) {
        SCOPED_TRACE(wanted);
        // Lies on top of the fixture's override and is undone at the end of each pass, before the
        // fixture restores the outer value.
        EnvOverride env("SDL_AUDIODRIVER", wanted);
        {
            const auto audio = Open();
            EXPECT_TRUE(audio->IsOpen());
            EXPECT_EQ(audio->DriverName(), "dummy");
            EXPECT_EQ(&Audio::Current(), audio.get());
        }
        EXPECT_FALSE(Audio::HasCurrent());
    }
}

// The start does not wait for the device: what is asked for meanwhile plays once it is open.
TEST_F(AudioTest, WhatIsAskedForBeforeTheDeviceIsOpenPlaysOnceItIs) {
    // Built by hand because Open() would wait for the device before anything could be requested.
    Audio audio;
    audio.SetBank(Bank());
    audio.PlayMusic("Menu");
    audio.PlaySound("Hit");
    EXPECT_FALSE(audio.IsOpen());
    audio.WaitUntilOpen();
    EXPECT_TRUE(Mix_PlayingMusic());
    // Channel -1 asks for the number of all playing effect channels; music is not among them.
    EXPECT_EQ(Mix_Playing(-1), 1);
    EXPECT_EQ(audio.SoundCounts().at("Hit"), 1);
    EXPECT_EQ(audio.MusicCounts().at("Menu"), 1);
}

TEST_F(AudioTest, HoldsStopEverythingUntilTheLastIsReleased) {
    const auto audio = Open();
    audio->PlayMusic("Menu");
    audio->PlaySound("Hit");
    ASSERT_TRUE(Mix_PlayingMusic());

    // Two holds overlap here, so releasing the first must leave the music paused. A paused track
    // can resume where it was, whereas the effect is stopped for good.
    audio->Hold(AudioHold::Background);
    audio->Hold(AudioHold::FullScreenAd);
    EXPECT_TRUE(Mix_PausedMusic());
    EXPECT_EQ(Mix_Playing(-1), 0) << "an effect does not outlast its moment";
    EXPECT_EQ(audio->AudibleMusic(), "");
    Frames(*audio, 1);
    audio->PlaySound("Star"); // dropped: nothing may be heard meanwhile
    EXPECT_EQ(Mix_Playing(-1), 0);
    EXPECT_FALSE(audio->SoundCounts().contains("Star"));

    audio->Release(AudioHold::Background);
    EXPECT_TRUE(audio->IsHeld());
    EXPECT_TRUE(Mix_PausedMusic());
    audio->Release(AudioHold::FullScreenAd);
    EXPECT_FALSE(audio->IsHeld());
    EXPECT_FALSE(Mix_PausedMusic());
    EXPECT_EQ(audio->AudibleMusic(), "Menu");
    audio->PlaySound("Star");
    EXPECT_EQ(Mix_Playing(-1), 1);
}

TEST_F(AudioTest, MusicChangesByFadingAndMutingSilencesAtOnce) {
    const auto audio = Open();
    audio->PlayMusic("Menu");
    audio->PlayMusic("Menu"); // the same track goes on
    EXPECT_EQ(audio->MusicCounts().at("Menu"), 1);
    audio->PlayMusic("Match");
    // The new track has to wait for the old one to fade out, so until then the old one is still
    // the audible one.
    EXPECT_EQ(Mix_FadingMusic(), MIX_FADING_OUT);
    EXPECT_EQ(audio->AudibleMusic(), "Menu");
    while (audio->AudibleMusic() != "Match") Frames(*audio, 1); // the fade ends on the mixer's thread
    EXPECT_EQ(audio->MusicCounts().at("Match"), 1);

    audio->SetMusicMuted(true);
    // SDL_mixer reports a paused track as playing, so false means that muting halted the track.
    EXPECT_FALSE(Mix_PlayingMusic());
    EXPECT_EQ(audio->AudibleMusic(), "");
    // A request made while muted is remembered but neither started nor counted; unmuting starts
    // it, which brings the count for "Menu" to 2.
    audio->PlayMusic("Menu");
    EXPECT_FALSE(Mix_PlayingMusic());
    audio->SetMusicMuted(false);
    EXPECT_TRUE(Mix_PlayingMusic());
    EXPECT_EQ(audio->AudibleMusic(), "Menu");
    EXPECT_EQ(audio->MusicCounts().at("Menu"), 2);
}

struct LevelCase {
    const char* name;
    float volume;
    bool muted, ducked;
    // The expected music volume on the mixer's scale of 0 to 128.
    int mixer;
};

TEST_F(AudioTest, MusicLevelFollowsVolumeTrackAndDucking) {
    const LevelCase cases[] = {
        {"full", 1.0f, false, false, 64},  // the track's own level is a half
        {"half", 0.5f, false, false, 32},
        {"ducked", 1.0f, false, true, static_cast<int>(64 * Audio::kDuckLevel)},
        {"above one", 3.0f, false, false, 64},
        {"below zero", -1.0f, false, false, 0},
    };
    const auto audio = Open();
    audio->PlayMusic("Menu");
    for (const LevelCase& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one Audio, so each sets both volume and ducking to clear what the last
        // one left. Volumes are clamped to 0 to 1: 3.0 gives 0.5 * 128 = 64 like full volume, and
        // -1.0 gives 0.
        audio->SetMusicVolume(c.volume);
        audio->SetDucked(c.ducked);
        Frames(*audio, 60); // a second: every change of level is done by then
        // Passing -1 reads the volume without changing it; the tolerance of 1 allows for rounding.
        EXPECT_NEAR(Mix_VolumeMusic(-1), c.mixer, 1);
    }
}

TEST_F(AudioTest, EffectsKeepToTheirVoicesAndStartOnceAFrame) {
    const auto audio = Open();
    for (int i = 0; i < 5; ++i) audio->PlaySound("Hit");
    EXPECT_EQ(Mix_Playing(-1), 1); // copies started together only add up
    // "Hit" gets its second and last voice in the first pass, and "Star" fills its three by the
    // third. Later requests are refused and not counted, which leaves 2 and 3.
    for (int frame = 0; frame < 4; ++frame) {
        Frames(*audio, 1);
        audio->PlaySound("Hit");
        audio->PlaySound("Star");
    }
    EXPECT_EQ(Mix_Playing(-1), 2 + 3);
    EXPECT_EQ(audio->SoundCounts().at("Hit"), 2);
    EXPECT_EQ(audio->SoundCounts().at("Star"), 3);
    // The entry's level and the player's reach the mixer.
    audio->SetSoundVolume(0.5f);
    Frames(*audio, 1);
    // A "Hit" voice gives 1.0 * 0.5 * 128 = 64; a "Star" voice would give 32.
    EXPECT_EQ(Mix_Volume(0, -1), 64);
}

TEST_F(AudioTest, MutedOrInaudibleEffectsAreNotPlayedNorRecorded) {
    const auto audio = Open();
    audio->SetListener({0, 0}, 10, 30);
    // At a distance of 40 the effect lies beyond the outer radius of 30, so its level is zero.
    audio->PlaySoundAt("Hit", {40, 0});
    audio->SetSoundMuted(true);
    audio->PlaySound("Star");
    EXPECT_EQ(Mix_Playing(-1), 0);
    EXPECT_TRUE(audio->SoundCounts().empty());
}

TEST_F(AudioTest, TwentyLoudEffectsAtOnceNeverExceedFullScale) {
    const auto audio = Open();
    audio->PlayMusic("Match");
    // One request per frame gets round the limit of one start a frame, so all 8 voices fill up and
    // the other 12 requests are refused.
    for (int frame = 0; frame < 20; ++frame) {
        audio->PlaySound("Loud");
        Frames(*audio, 1);
    }
    ASSERT_EQ(Mix_Playing(-1), 8);
    // Adds up the worst case, in which every peak coincides. Unscaled, the track and 8 voices
    // would reach 0.5 + 8 * 0.5 = 4.5.
    double sum = Mix_VolumeMusic(-1) / double(MIX_MAX_VOLUME) * 0.5; // the track's peak
    for (int ch = 0; ch < 16; ++ch)
        if (Mix_Playing(ch)) sum += Mix_Volume(ch, -1) / double(MIX_MAX_VOLUME) * 0.5;
    EXPECT_LE(sum, 1.0);
    // Shows that the sum fits because the effects were turned down.
    EXPECT_LT(audio->EffectScale(), 1.0f);
}

TEST_F(AudioTest, MissingFilesAndNamesAreLoggedOnceAndStaySilent) {
    // The sink is the thread-safe kind because the audio opens on its own thread. The Audio lives
    // in an inner scope, so it is destroyed before the old logger returns and its messages all
    // land here.
    auto sink = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(64);
    const auto previous = spdlog::default_logger();
    spdlog::set_default_logger(std::make_shared<spdlog::logger>("audio-test", sink));
    {
        const auto audio = Open();
        for (int i = 0; i < 3; ++i) {
            audio->PlaySound("Gone");
            audio->PlaySound("Nameless");
            audio->PlayMusic("Lost");
            audio->PlayMusic("");
            Frames(*audio, 1);
        }
        EXPECT_FALSE(Mix_PlayingMusic());
        EXPECT_EQ(Mix_Playing(-1), 0);
    }
    spdlog::set_default_logger(previous);

    int gone = 0, nameless = 0, lost = 0;
    for (const std::string& line : sink->last_formatted()) {
        // Each comparison adds 0 or 1, so this counts the lines that contain the quoted name.
        gone += line.find("\"Gone\"") != std::string::npos;
        nameless += line.find("\"Nameless\"") != std::string::npos;
        lost += line.find("\"Lost\"") != std::string::npos;
    }
    EXPECT_EQ(gone, 1);
    EXPECT_EQ(nameless, 1);
    EXPECT_EQ(lost, 1);
}

// Headless: nothing is opened, everything that would be heard is recorded.
TEST_F(AudioTest, WithoutADeviceOnlyTheRecordIsKept) {
    Audio audio(/*device=*/false);
    audio.SetBank(Bank());
    audio.PlayMusic("Menu");
    audio.PlaySound("Hit");
    audio.PlaySound("Hit");
    audio.Update(1.0 / 60.0);
    audio.PlaySound("Hit");
    EXPECT_FALSE(audio.IsOpen());
    // Of the three requests the first two fall in one frame and count once; the limit therefore
    // holds without a device too.
    EXPECT_EQ(audio.SoundCounts().at("Hit"), 2);
    EXPECT_EQ(audio.AudibleMusic(), "Menu");
    audio.SetMusicMuted(true);
    EXPECT_EQ(audio.AudibleMusic(), "");
}

struct HeadroomCase {
    const char* name;
    float music;
    std::vector<float> voices;
    float scale;
};

// In the "too loud" case the voices add up to 1.0 beside music at 0.48. The expected 0.5 brings
// the total to 0.98, so a small margin stays below full scale.
TEST(HeadroomTest, EffectsAreScaledOnlyWhenTheSumCouldClip) {
    const HeadroomCase cases[] = {
        {"nothing", 0.0f, {}, 1.0f},
        {"fits", 0.3f, {0.3f, 0.3f}, 1.0f},
        {"too loud", 0.48f, {0.5f, 0.5f}, 0.5f},
        {"music fills it", 1.0f, {0.2f}, 0.0f},
    };
    for (const HeadroomCase& c : cases) {
        SCOPED_TRACE(c.name);
        const float scale = HeadroomScale(c.music, c.voices);
        EXPECT_NEAR(scale, c.scale, 1e-5f);
        // Recomputes the total with the returned scale, so the bound is checked apart from the
        // expected number.
        float sum = c.music;
        for (float v : c.voices) sum += v * scale;
        EXPECT_LE(sum, 1.0f);
    }
}

// The level is full up to the inner radius and falls linearly to zero at the outer one. The point
// at x = 25 is 15 away from the listener at x = 10: (25 - 15) / (25 - 5) = 0.5.
TEST(ListenerTest, FarEffectsFadeOutWithDistance) {
    Audio audio(/*device=*/false);
    audio.SetListener({10, 0}, 5, 25);
    const std::pair<glm::vec2, float> cases[] = {{{10, 0}, 1.0f}, {{10, 5}, 1.0f}, {{25, 0}, 0.5f}, {{40, 0}, 0.0f}};
    for (const auto& [where, level] : cases) EXPECT_NEAR(audio.LevelAt(where), level, 1e-5f);
}

} // namespace
} // namespace engine
