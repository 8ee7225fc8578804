// One preference write, the way the profile does it: a counter or a record text changes and is
// written through at once. A frame cannot hide a stalled write in an average, so besides the
// median every write is timed and the slow tail is reported (p99, p99.9, max, and how many
// writes took over 1 ms).
#include <benchmark/benchmark.h>

#include <string>

#include "BenchSupport.h"
#include "engine/platform/PreferenceStore.h"

namespace {

void BM_PreferenceSetInt(benchmark::State& state) {
    ScratchStore scratch;
    engine::PreferenceStore& store = scratch.Store();
    TimeEachWrite(state, [&](int value) { return store.SetInt("r_gld", value); });
}
BENCHMARK(BM_PreferenceSetInt)->Iterations(100000)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_PreferenceSetRecordText(benchmark::State& state) {
    ScratchStore scratch;
    engine::PreferenceStore& store = scratch.Store();
    // A fish collection of a dozen fish, one level changing per write.
    std::string collection;
    for (int id = 1; id <= 12; ++id) {
        if (id > 1) collection += '|';
        collection += R"({"id":)" + std::to_string(id) + R"(,"lv":10,"st":2})";
    }
    const std::size_t levelAt = collection.find("10");
    TimeEachWrite(state, [&](int value) {
        collection[levelAt] = static_cast<char>('1' + value % 9);
        return store.SetString("key_f_c_t", collection);
    });
}
BENCHMARK(BM_PreferenceSetRecordText)->Iterations(100000)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
