#pragma once
// What several benchmarks share: a scratch preference store, a thread's CPU clock, and timing each call to
// report its tail.
#include <benchmark/benchmark.h>

#include <stdlib.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/platform/PreferenceStore.h"

namespace {

/// CPU seconds the calling thread has used (on a busy machine, wall time also holds the waits for a core).
inline double ThreadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

/// A fresh temporary folder, removed afterwards.
class ScratchDir {
public:
    ScratchDir() : m_Dir(MakeDir()) {}
    ~ScratchDir() {
        std::error_code error;
        std::filesystem::remove_all(m_Dir, error);
    }
    const std::filesystem::path& Path() const { return m_Dir; }

private:
    static std::filesystem::path MakeDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "finblade-bench-XXXXXX").string();
        return mkdtemp(pattern.data());
    }

    std::filesystem::path m_Dir;
};

/// A store in a fresh temporary folder.
class ScratchStore {
public:
    ScratchStore() : m_Store(m_Dir.Path() / "prefs.sqlite") {}
    engine::PreferenceStore& Store() { return m_Store; }

private:
    ScratchDir m_Dir;
    engine::PreferenceStore m_Store;
};

/// Times each call of `write` and reports the percentiles of single writes, in microseconds.
template <class Write>
inline void TimeEachWrite(benchmark::State& state, Write write) {
    using Clock = std::chrono::steady_clock;
    std::vector<double> micros;
    micros.reserve(static_cast<std::size_t>(state.max_iterations));
    int value = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        const bool written = write(++value);
        micros.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
        if (!written) {
            state.SkipWithError("a write failed");
            return;
        }
    }
    std::sort(micros.begin(), micros.end());
    const auto at = [&](double share) {
        const auto index = static_cast<std::size_t>(share * static_cast<double>(micros.size()));
        return micros[std::min(micros.size() - 1, index)];
    };
    state.counters["p50_us"] = at(0.5);
    state.counters["p99_us"] = at(0.99);
    state.counters["p99.9_us"] = at(0.999);
    state.counters["max_us"] = micros.back();
    state.counters["over_1ms"] =
        static_cast<double>(micros.end() - std::upper_bound(micros.begin(), micros.end(), 1000.0));
}

} // namespace
