/*
 * Times offsets_at for many sections against a right-of-way line on each side of a curving road.
 * The plan is made once by ROWCOORD, outside the timed loop.
 */
#include <benchmark/benchmark.h>

#include "programs/klrofw/right_of_way.h"
#include "tests/programs/klrofw/roads.h"

namespace vorentis::klrofw {
namespace {

void offsets_of_999_sections_against_999_points_a_side(benchmark::State& state) {
    std::vector<PlanPoint> zigzag;
    for (int i = 0; i < 30; ++i) zigzag.push_back({2000.0 * i, i % 2 * 800.0});
    const Alignment road = road_through(zigzag, 1000);
    RightOfWayLines lines;
    std::vector<double> stations;
    for (int i = 0; i < 999; ++i) {
        lines.left.push_back({50.0 * i, 40.0 + i % 7});
        lines.right.push_back({50.0 * i, 60.0 - i % 5});
        // Steps of 49.9 against 50 put nearly every section between two line points. The last one,
        // at 49800.2, still lies before the last point, at 49900.
        stations.push_back(49.9 * i);
    }
    const RightOfWayPlan plan = ROWCOORD(lines, road, true);
    for ([[maybe_unused]] const auto round : state) benchmark::DoNotOptimize(offsets_at(plan, road, stations, 0.001));
    state.SetLabel("target 50 ms");
}
BENCHMARK(offsets_of_999_sections_against_999_points_a_side)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vorentis::klrofw
