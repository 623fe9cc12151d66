#include <benchmark/benchmark.h>

#include "tests/engine/klsect/engine_run.h"

namespace vorentis::klsect {
namespace {

/// 100,000 points against 999 lines that each cross the whole map: about half a million section points.
void whole_engine(benchmark::State& state) {
    std::vector<Line> lines;
    for (int i = 0; i < 999; ++i) lines.push_back({3.9 * i, -5, 3.9 * i + 90, 2500});
    EngineRun engine(grid_map(400, 250, [](RawPoint& point) { point.z = (point.x * 7 + point.y * 13) % 2000; }), lines);
    for ([[maybe_unused]] auto step : state) {
        const ConsoleRun run = engine.workspace.run_console(R"(C:\ZHV\ZHVEXE\KLSECT)", "");
        if (run.status != 0 || engine.status().size() < 9) state.SkipWithError("the engine failed");
        state.SetIterationTime(run.seconds);
        state.counters["peak_MB"] = static_cast<double>(run.peak_kilobytes) / 1024;
    }
    state.SetLabel("target 500 ms, 32 MB");
}
BENCHMARK(whole_engine)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vorentis::klsect
