#include "bench/whole_process.h"
#include "tests/programs/klcoor/test_road.h"

namespace vorentis {
namespace {

/// Stations, then points on each of the three original surfaces.
void design_run(benchmark::State& state) {
    Workspace space;
    long_road(state.range(0), state.range(1)).store(space);
    time_whole_process(state, space, "KLCOOR", range_keys(0, 99999));
    if (state.range(0) == 999 && state.range(1) == 40) state.SetLabel("target 50 ms, 32 MB");
}
BENCHMARK(design_run)
    ->Args({999, 40})
    ->Args({250, 40})
    ->Args({999, 250})
    ->Args({999, 999})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vorentis
