/*
 * Times KLPLT2 as it writes DXF sheets for a long road. The sections and plot settings are stored
 * once, and each round is checked by the program that follows and by a drawing file on the disk.
 */
#include <benchmark/benchmark.h>

#include <cmath>

#include "programs/klplt2/klplt2.h"
#include "tests/support/drawings/roads.h"

namespace vorentis {
namespace {

std::vector<Polyline> four_surfaces_of_40_points(double station) {
    std::vector<Polyline> surfaces(4);
    for (int surface = 0; surface < 4; ++surface) {
        for (int i = 0; i < 40; ++i) {
            // The offsets run from -100 to -100 + 5.1 * 39 = 98.9.
            const double offset = -100 + 5.1 * i;
            // The surfaces share slope and wave and stay exactly 1 apart, so they never cross.
            surfaces[surface].push_back({offset, 800 - surface + offset / 20 + std::sin(station + i)});
        }
    }
    return surfaces;
}

void dxf_sheets_of_999_sections(benchmark::State& state) {
    Workspace space;
    std::vector<double> stations(999);
    for (std::size_t i = 0; i < stations.size(); ++i) stations[i] = 50.0 * i;
    put_plot_settings(space, put_sections(space, {"FINISH", "BASE", "SUBGRADE"}, stations, four_surfaces_of_40_points));
    for ([[maybe_unused]] const auto round : state) {
        const bool done = space.run(KLPLT2, "type B").next == "KLMENU";
        if (!done || !space.disk.exists(space.files.path("200", ".DXF"))) state.SkipWithError("no sheets");
    }
    state.SetLabel("target 500 ms");
}
BENCHMARK(dxf_sheets_of_999_sections)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vorentis
