// The sound of a busy frame: twenty different effects asked for in one frame (a kill chain in a crowd,
// gold, stars and a level at once), on the silent driver's real mixer, with the match music playing.
// Each iteration is one frame's audio work, the frame's Update and the twenty requests: once with every
// voice free (twenty effects starting: the voices fill, the rest is dropped), once with the voices
// already full (the mixer at its limits, every request refused).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

#include <SDL_mixer.h>
#include <spdlog/spdlog.h>

#include "engine/audio/Audio.h"
#include "engine/audio/SoundBank.h"

namespace {

void BM_TwentyEffectsInOneFrame(benchmark::State& state) {
    spdlog::set_level(spdlog::level::err);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine::Audio audio;
    audio.SetBank(engine::SoundBank::Load(FINBLADE_BENCH_DATA_DIR "/data/sounds.json",
                                          FINBLADE_BENCH_DATA_DIR "/assets/sounds"));
    audio.WaitUntilOpen();
    audio.PlayMusic("Music_Match");
    std::vector<std::string> effects;
    for (const auto& [name, entry] : audio.Bank().Entries())
        if (!entry.music && effects.size() < 20) effects.push_back(name);
    const bool freeVoices = state.range(0) != 0;
    for (auto _ : state) {
        if (freeVoices) {
            state.PauseTiming();
            Mix_HaltChannel(-1);
            state.ResumeTiming();
        }
        audio.Update(1.0 / 60.0);
        for (const std::string& name : effects) audio.PlaySound(name);
    }
    state.counters["effects"] = static_cast<double>(effects.size());
    state.counters["free_voices"] = freeVoices;
    state.counters["scale"] = audio.EffectScale();
}
BENCHMARK(BM_TwentyEffectsInOneFrame)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

} // namespace

BENCHMARK_MAIN();
