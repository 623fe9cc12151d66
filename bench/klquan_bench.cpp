/*
 * Times KLQUAN as a whole process, after an untimed KLCOOR run over all stations in the same
 * workspace.
 */
#include "bench/whole_process.h"
#include "programs/klcoor/klcoor.h"
#include "tests/programs/klcoor/test_road.h"

namespace vorentis {
namespace {

void volume_report(benchmark::State& state) {
    Workspace space;
    long_road(state.range(0), 40).store(space);
    space.run(KLCOOR, range_keys(0, 99999));
    // Set only now, so that the KLCOOR run above does not see it.
    space.state.FUNCODE = 3;
    const std::string subgrade_in_all_materials = "key DOWN SPACE ENTER SPACE DOWN SPACE DOWN SPACE ENTER\n";
    time_whole_process(state, space, "KLQUAN", subgrade_in_all_materials + range_keys(0, 99999) + "type Y\n");
    if (state.range(0) == 999) state.SetLabel("target 20 ms, 32 MB");
}
BENCHMARK(volume_report)->Arg(999)->Arg(250)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vorentis
