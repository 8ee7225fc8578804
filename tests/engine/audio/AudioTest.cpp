#include "engine/audio/Audio.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <unistd.h>

#include <SDL_mixer.h>
#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/spdlog.h>

namespace engine {
namespace {

// Sets an environment variable for one test and puts the old value back.
class EnvOverride {
public:
    EnvOverride(const char* name, const char* value) : m_Name(name) {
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

// Writes ten seconds of 16-bit mono silence as a WAV file: long enough to be still playing when a
// loaded machine gets round to checking.
void WriteSilence(const std::filesystem::path& file) {
    const std::uint32_t rate = 22050, samples = rate * 10, dataBytes = samples * 2;
    std::ofstream out(file, std::ios::binary);
    const auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    const auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    u32(36 + dataBytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1); // PCM
    u16(1); // mono
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(dataBytes);
    const std::string zeros(dataBytes, '\0');
    out.write(zeros.data(), dataBytes);
}

class AudioTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        std::filesystem::create_directories(Dir());
        WriteSilence(Wav());
    }
    static void TearDownTestSuite() { std::filesystem::remove_all(Dir()); }
    // One folder per process: ctest runs the tests of this suite side by side.
    static std::filesystem::path Dir() {
        return std::filesystem::temp_directory_path() / ("finblade_audio_test_" + std::to_string(getpid()));
    }
    static std::string Wav() { return (Dir() / "silence.wav").string(); }

    EnvOverride driver{"SDL_AUDIODRIVER", "dummy"};
};

TEST_F(AudioTest, OpensOnTheSilentDriver) {
    Audio audio;
    EXPECT_TRUE(audio.IsOpen());
    EXPECT_EQ(audio.DriverName(), "dummy");
    EXPECT_EQ(&Audio::Current(), &audio);
}

TEST_F(AudioTest, FallsBackToTheSilentDriverWhenTheDeviceCannotBeOpened) {
    EnvOverride broken("SDL_AUDIODRIVER", "no-such-driver");
    {
        Audio audio;
        EXPECT_TRUE(audio.IsOpen());
        EXPECT_EQ(audio.DriverName(), "dummy");
        audio.PlaySound(Wav());
        EXPECT_EQ(Mix_Playing(-1), 1);
    }
    EXPECT_FALSE(Audio::HasCurrent());
}

TEST_F(AudioTest, PauseHoldsSoundAndMusicAndResumeLetsThemGo) {
    Audio audio;
    audio.PlayMusic(Wav(), true);
    audio.PlaySound(Wav());
    ASSERT_TRUE(Mix_PlayingMusic());
    ASSERT_EQ(Mix_Playing(-1), 1);

    audio.Pause();
    audio.Pause();
    EXPECT_TRUE(audio.IsPaused());
    EXPECT_TRUE(Mix_PausedMusic());
    EXPECT_EQ(Mix_Paused(-1), 1);
    audio.PlaySound(Wav()); // dropped: nothing may be heard in the background
    EXPECT_EQ(Mix_Playing(-1), 1);

    audio.Resume();
    EXPECT_FALSE(audio.IsPaused());
    EXPECT_FALSE(Mix_PausedMusic());
    EXPECT_EQ(Mix_Paused(-1), 0);
    audio.Resume();
}

TEST_F(AudioTest, MusicAskedForWhilePausedStartsOnResume) {
    Audio audio;
    audio.Pause();
    audio.PlayMusic(Wav(), false);
    EXPECT_TRUE(Mix_PausedMusic());
    audio.Resume();
    EXPECT_TRUE(Mix_PlayingMusic());
    EXPECT_FALSE(Mix_PausedMusic());
}

struct VolumeCase {
    const char* name;
    float volume;
    bool muted;
    int mixer;
};

TEST_F(AudioTest, VolumesAndMutesReachTheMixer) {
    const VolumeCase cases[] = {
        {"full", 1.0f, false, MIX_MAX_VOLUME},      {"half", 0.5f, false, 64},       {"muted", 0.5f, true, 0},
        {"above one", 3.0f, false, MIX_MAX_VOLUME}, {"below zero", -1.0f, false, 0},
    };
    Audio audio;
    for (const VolumeCase& c : cases) {
        SCOPED_TRACE(c.name);
        audio.SetMusicVolume(c.volume);
        audio.SetMusicMuted(c.muted);
        audio.SetSoundVolume(c.volume);
        audio.SetSoundMuted(c.muted);
        EXPECT_EQ(Mix_VolumeMusic(-1), c.mixer);
        EXPECT_EQ(Mix_Volume(0, -1), c.mixer);
    }
    // Unmuting gives back the volume set before.
    audio.SetMusicVolume(0.5f);
    audio.SetMusicMuted(true);
    audio.SetMusicMuted(false);
    EXPECT_EQ(Mix_VolumeMusic(-1), 64);
}

TEST_F(AudioTest, MutedSoundsAreNotPlayed) {
    Audio audio;
    audio.SetSoundMuted(true);
    audio.PlaySound(Wav());
    EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(AudioTest, MissingFilesAreLoggedOnceAndStaySilent) {
    auto sink = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(64);
    const auto previous = spdlog::default_logger();
    spdlog::set_default_logger(std::make_shared<spdlog::logger>("audio-test", sink));
    {
        Audio audio;
        for (int i = 0; i < 3; ++i) {
            audio.PlaySound("no/such/hit.wav");
            audio.PlayMusic("no/such/theme.ogg");
        }
        EXPECT_FALSE(Mix_PlayingMusic());
        EXPECT_EQ(Mix_Playing(-1), 0);
    }
    spdlog::set_default_logger(previous);

    int hit = 0, theme = 0;
    for (const std::string& line : sink->last_formatted()) {
        hit += line.find("no/such/hit.wav") != std::string::npos;
        theme += line.find("no/such/theme.ogg") != std::string::npos;
    }
    EXPECT_EQ(hit, 1);
    EXPECT_EQ(theme, 1);
}

} // namespace
} // namespace engine
