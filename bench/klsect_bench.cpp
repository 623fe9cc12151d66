#include "bench/whole_process.h"
#include "tests/engine/klsect/engine_run.h"

namespace vorentis::klsect {
namespace {

/// 100,000 points against 999 lines that each cross the whole map: about half a million section points.
EngineRun large_job() {
    std::vector<Line> lines;
    for (int i = 0; i < 999; ++i) lines.push_back({3.9 * i, -5, 3.9 * i + 90, 2500});
    return {grid_map(400, 250, [](RawPoint& point) { point.z = (point.x * 7 + point.y * 13) % 2000; }), lines};
}

void whole_engine(benchmark::State& state) {
    EngineRun engine = large_job();
    time_whole_process(state, engine.workspace, R"(C:\ZHV\ZHVEXE\KLSECT)", "");
    if (engine.status().size() < 9) state.SkipWithError("the engine failed");
    state.SetLabel("target 500 ms, 32 MB");
}
BENCHMARK(whole_engine)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vorentis::klsect
