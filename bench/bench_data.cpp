// Reading data: text tables must read in time linear in their size, whatever the shape of a line.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/platform/JsonDocument.h"
#include "game/gamedata/CSVReader.h"

namespace {

// One header line of n cells, then one data row of n cells.
void BM_TableWithOneLongLine(benchmark::State& state) {
    const auto cells = static_cast<std::size_t>(state.range(0));
    std::string line;
    for (std::size_t i = 0; i < cells; ++i) line += (i ? "," : "") + std::to_string(i % 10);
    const std::string text = line + "\n" + line + "\n";
    for (auto _ : state) benchmark::DoNotOptimize(game::CSVReader::ReadTable(text));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_TableWithOneLongLine)->Arg(100000)->Arg(400000)->Unit(benchmark::kMillisecond)->Complexity();

// A JSON list of n numbers, placed value by value.
void BM_JsonDocument(benchmark::State& state) {
    std::string text = "[";
    for (std::int64_t i = 0; i < state.range(0); ++i) text += (i ? "," : "") + std::to_string(i);
    text += "]";
    for (auto _ : state) benchmark::DoNotOptimize(engine::JsonDocument::Parse(text, "bench.json"));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_JsonDocument)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();

} // namespace

BENCHMARK_MAIN();
