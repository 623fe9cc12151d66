#include <benchmark/benchmark.h>

#include "tests/engine/klsect/engine_run.h"

namespace vorentis::klsect {
namespace {

/// 100,000 points against 999 lines that each cross the whole map: about half a million section points.
EngineRun large_job() {
    std::vector<Line> lines;
    for (int i = 0; i < 999; ++i) lines.push_back({3.9 * i, -5, 3.9 * i + 90, 2500});
    return {grid_map(400, 250, [](RawPoint& point) { point.z = (point.x * 7 + point.y * 13) % 2000; }), lines};
}

/// This comes first, because a child starts with the peak memory of its parent.
void whole_engine(benchmark::State& state) {
    EngineRun engine = large_job();
    for ([[maybe_unused]] auto step : state) {
        const ConsoleRun run = engine.workspace.run_console(R"(C:\ZHV\ZHVEXE\KLSECT)", "");
        if (run.status != 0 || engine.status().size() < 9) state.SkipWithError("the engine failed");
        state.SetIterationTime(run.seconds);
        state.counters["peak_MB"] = static_cast<double>(run.peak_kilobytes) / 1024;
    }
    state.SetLabel("target 500 ms, 32 MB");
}
BENCHMARK(whole_engine)->UseManualTime()->Unit(benchmark::kMillisecond);

void in_process(benchmark::State& state) {
    EngineRun engine = large_job();
    for ([[maybe_unused]] auto step : state) benchmark::DoNotOptimize(engine.run());
    state.SetLabel("target 500 ms");
}
BENCHMARK(in_process)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vorentis::klsect
